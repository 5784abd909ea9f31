// The band following the rig at the call-sign prompt: the rig's move into
// another band is taken exactly as that band typed (the same screen, the UHF
// contest's and a Sprint's refusals), only with nothing typed, never in the
// middle of a QSO; a dial on no band changes nothing; and a typed QSO keeps
// the rig's on-air frequency and mode in its QSO journal record, only when
// the rig is on the QSO's band.
#include <gtest/gtest.h>

#include "digital/qso_journal.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;
using kestrel::RigHearing;

const harness::Contest kUhf{"1993 August UHF Contest", "08/07", "3", 3, ""};
const harness::Contest kSprint{"1993 ARRL 144 MHz Sprint", "04/12", "6", 5, "144"};

// A log whose rig the script moves: `moved(run, hz, mode)` sets what the
// logger last heard, as its link would.
struct RigLog {
  Log log;
  kestrel::Run* run = nullptr;
  explicit RigLog(harness::Contest contest = {}) {
    log.contest = contest;
    log.prepare = [this](kestrel::Run& r) { run = &r; };
  }
  std::function<void()> heard(uint64_t hz, std::string mode = "USB") {
    return [this, hz, mode] { run->rig.heard = {RigHearing::kHeard, 0, hz, mode}; };
  }
};

std::string screen_rows(const harness::ProgramRun& r) {
  return r.lines(1, 23);
}

TEST(RigBand, TheRigsMoveIsTakenAsTheBandTyped) {
  struct Case {
    const char* what;
    harness::Contest contest;
    const char* first_band;  // typed at the first band prompt; "" in a Sprint
    uint64_t rig_hz;
    const char* typed;  // the same band typed
    std::string band_after;
  } cases[] = {
      {"to 432 in June", {}, "144", 432'100'000, "432", "432"},
      {"to 1296 by its abbreviation's band", {}, "50", 1'296'100'000, "12", "1296"},
      {"144 refused in the UHF contest", kUhf, "222", 144'200'000, "144", "222"},
      {"a Sprint stays on its band", kSprint, "", 432'100'000, "432", "144"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto start = [&] {
      Script s;
      if (*c.first_band) s.line(c.first_band);
      return s.idle(2);
    };
    RigLog followed(c.contest);
    harness::LoggerRun by_rig =
        run_logging(followed.log, start().meanwhile(followed.heard(c.rig_hz)).idle(2));
    RigLog typed(c.contest);
    harness::LoggerRun by_keys = run_logging(typed.log, start().line(c.typed).idle(2));
    EXPECT_EQ(by_rig.run->logging.band, c.band_after);
    EXPECT_EQ(by_rig.run->logging.entry_counter, by_keys.run->logging.entry_counter);
    EXPECT_EQ(screen_rows(by_rig.program), screen_rows(by_keys.program));
    EXPECT_EQ(by_rig.program.tones().size(), by_keys.program.tones().size());
  }
}

TEST(RigBand, AMoveWaitsForThePromptWithNothingTyped) {
  RigLog rig;
  harness::LoggerRun r = run_logging(
      rig.log,
      Script{}
          .line("144")
          .meanwhile(rig.heard(144'200'000))
          .idle(1)
          .type("q1a")
          .meanwhile(rig.heard(432'100'000))
          .idle(2)
          .meanwhile([&] { EXPECT_EQ(rig.run->logging.band, "144") << "a call is being typed"; })
          .line("w")
          .line("fn20")
          .meanwhile([&] { EXPECT_EQ(rig.run->logging.band, "144") << "in the middle of the QSO"; })
          .line("y")
          .idle(2));
  EXPECT_EQ(r.run->logging.band, "432") << "the prompt came back with nothing typed";
  EXPECT_EQ(r.run->log.records[kestrel::kFirstQsoRecord].band, "144");
  const auto journal = kestrel::read_qso_journal(r.program.file("TEST.QSO"));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].frequency_hz, 0u) << "the rig was on another band than the QSO";
  EXPECT_EQ(journal[0].mode, "");
}

TEST(RigBand, ATypedQsoKeepsTheRigsOnAirFrequencyAndMode) {
  struct Case {
    const char* what;
    std::vector<kestrel::Transverter> transverters;
    const char* band;
    uint64_t dial_hz;
    std::string mode;
    std::string band_after;
    uint64_t journalled_hz;
  } cases[] = {
      {"direct on 144", {}, "144", 144'200'000, "USB", "144", 144'200'000},
      {"CW on 50", {}, "50", 50'090'000, "CW", "50", 50'090'000},
      {"10 m: no band, nothing changes", {}, "144", 28'200'000, "USB", "144", 0},
      {"28.200 through a 432 transverter",
       {{4, 28'000'000, 30'000'000, 404'000'000}},
       "432",
       28'200'000,
       "USB",
       "432",
       432'200'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RigLog rig;
    rig.log.prepare = [&](kestrel::Run& r) {
      rig.run = &r;
      r.rig.options.transverters = c.transverters;
    };
    harness::LoggerRun r = run_logging(rig.log, Script{}
                                                    .line(c.band)
                                                    .meanwhile(rig.heard(c.dial_hz, c.mode))
                                                    .idle(2)
                                                    .line("q1aw")
                                                    .line("fn20")
                                                    .line("y"));
    EXPECT_EQ(r.run->logging.band, c.band_after);
    const auto journal = kestrel::read_qso_journal(r.program.file("TEST.QSO"));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].band, c.band_after);
    EXPECT_EQ(journal[0].frequency_hz, c.journalled_hz);
    EXPECT_EQ(journal[0].mode, c.journalled_hz ? c.mode : "");
  }
}

}  // namespace
