// Rovers from WSJT-X: a rover worked in two grids within a minute (on a
// grid corner) is two QSOs, a resend in either of its forms is one, and a
// rover typed as CALL/R and taken from WSJT-X as CALL/GRID in the same grid
// on the band is a duplicate either way round.
#include <gtest/gtest.h>

#include "harness/wsjtx_datagrams.h"
#include "logging/logging_fixture.h"

namespace {

using con::Script;
using harness::wsjtx_qso;
using logging_test::Log;
using logging_test::record_bytes;

// Builds the datagram WSJT-X sends for a logged QSO, on 144.174 MHz in FT8. `later` shifts the QSO
// in time; the expected records still say 1800 for the 0, 30 and 600 passed here.
std::string sent(const std::string& call, const std::string& grid, int64_t later) {
  return harness::wsjtx_qso_logged(wsjtx_qso(call, grid, 144'174'000, "FT8", later));
}

// Each case starts from an empty log, so the file must hold the three header lines and then
// exactly the expected records. A record too many fails just as a missing one does.
TEST(DigitalRovers, TwoGridsWithinAMinuteAreTwoQsosAndAResendIsOne) {
  const struct {
    const char* name;
    std::string first, second;
    // A rover sent as Q3XY/R is stored with its grid in place of the R, as Q3XY/FN42. Both forms
    // of a resend must leave that one record, while FN43 gives a second one with grid number 2.
    std::string logged;
  } cases[] = {
      {"a rover on a grid corner", sent("Q3XY/R", "FN42", 0), sent("Q3XY/R", "FN43", 30),
       record_bytes("144", "FN421800 1 - 144", "Q3XY/FN42") +
           record_bytes("144", "FN431800 2 - 144", "Q3XY/FN43")},
      {"a resend in the same grid", sent("Q3XY/R", "FN42", 0), sent("Q3XY/R", "fn42", 30),
       record_bytes("144", "FN421800 1 - 144", "Q3XY/FN42")},
      {"a resend in the rover's CALL/GRID form", sent("Q3XY/R", "FN42", 0),
       sent("Q3XY/FN42", "FN42", 30), record_bytes("144", "FN421800 1 - 144", "Q3XY/FN42")},
      {"a fixed station in two grids", sent("Q3XY", "FN42", 0), sent("Q3XY", "FN43", 30),
       record_bytes("144", "FN421800 1 - 144", "Q3XY")},
  };
  for (const auto& c : cases) {
    Log log;
    harness::LoggerRun r = logging_test::run_logging(
        log, Script{}.line("144").datagram(c.first).idle(1).datagram(c.second).idle(1));
    EXPECT_EQ(r.program.file(logging_test::kLogFile), logging_test::file_bytes(log) + c.logged)
        << c.name << "\n"
        << r.program.screen_dump();
  }
}

// Each case seeds one QSO and then enters the same rover in the other form. In FN12 nothing may be
// added; in FN13 one record is, numbered 2 because FN12 already counts as grid 1.
TEST(DigitalRovers, CallSlashRAndCallSlashGridInOneGridAreDuplicates) {
  const kestrel::QsoRecord typed_rover{"144", "FN121800 1 - 144", "Q2QO/R"};
  const kestrel::QsoRecord digital_rover{"144", "FN121800 1 - 144", "Q2QO/FN12"};
  const struct {
    const char* name;
    kestrel::QsoRecord logged;
    // The typed cases give the grid before the duplicate can be told, since Q2QO/R alone fits FN12
    // and FN13 alike. In FN13 a closing y confirms the QSO.
    std::function<void(Script&)> then;
    std::string added;
    const char* told;
  } cases[] = {
      {"typed as /R, then from WSJT-X in its grid", typed_rover,
       [](Script& k) { k.datagram(sent("Q2QO/R", "FN12", 600)).idle(1); }, "",
       "Duplicate Call for 144 MHz at 1800"},
      {"typed as /R, then from WSJT-X in another grid", typed_rover,
       [](Script& k) { k.datagram(sent("Q2QO/R", "FN13", 600)).idle(1); },
       record_bytes("144", "FN131800 2 - 144", "Q2QO/FN13"),
       "Logged Q2QO/FN13 FN13 on 144 MHz at 1800"},
      {"from WSJT-X, then typed as /R in its grid", digital_rover,
       [](Script& k) { k.line("q2qo/r").line("fn12").idle(1); }, "",
       "Duplicate Call for 144 MHz at 1800"},
      {"from WSJT-X, then typed as /R in another grid", digital_rover,
       [](Script& k) { k.line("q2qo/r").line("fn13").line("y"); },
       record_bytes("144", "FN131800 2 - 144", "Q2QO/R"), "Q2QO/R        FN13"},
  };
  for (const auto& c : cases) {
    Log log;
    // The run starts on 144, the band of the seeded QSO, so no script has to give a band first.
    log.retrieved = true;
    log.qsos = {c.logged};
    Script keys;
    c.then(keys);
    harness::LoggerRun r = logging_test::run_logging(log, keys);
    EXPECT_EQ(r.program.file(logging_test::kLogFile), logging_test::file_bytes(log) + c.added)
        << c.name << "\n"
        << r.program.screen_dump();
    EXPECT_NE(r.program.screen_dump().find(c.told), std::string::npos) << c.name << "\n"
                                                                       << r.program.screen_dump();
  }
}

}  // namespace
