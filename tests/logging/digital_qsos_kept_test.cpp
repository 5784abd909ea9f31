// QSOs from WSJT-X that cannot be logged at once are kept on disk until a
// real-time logging of their log takes them: sent during the start-up
// screens, while the log is entered after the contest, after the print
// menu, or refused by a full disk. Each ends in the LOG file once, in the
// order it arrived, and a later start logs nothing again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "digital/journal.h"
#include "harness/faults.h"
#include "harness/kestrel_keys.h"
#include "harness/wsjtx_datagrams.h"
#include "kestrel.h"
#include "logging/logging_fixture.h"
#include "records.h"

namespace {

using con::Script;
using harness::ProgramRun;
using logging_test::at;

const harness::Files kStation{
    {"NAME.DAT", harness::quoted_lines({"QB5ABC", "Pat Doe, QB5ABC", "", "", "FN31", "0", "CT"})}};

constexpr int kLogged = 99;  // QSOs of the log beforehand

// A June log of `n` QSOs on 144 MHz (Q1AAA, Q1AAB, ...).
std::string june_log(int n) {
  std::vector<std::string> fields{"1993 June QSO Party", "06/12", "2"};
  for (const kestrel::QsoRecord& q : logging_test::new_grids("144", n))
    fields.insert(fields.end(), {q.band, q.grid_time, q.call});
  return harness::quoted_lines(fields);
}

std::string sent(const std::string& call, int64_t later) {
  return harness::wsjtx_qso_logged(harness::wsjtx_qso(call, "EM12", 144'174'000, "FT8", later));
}

// The calls of the LOG file's QSO records after the first `skip`.
std::vector<std::string> calls_after(const std::string& log, size_t skip) {
  const std::vector<std::string> items = con::parse_items(log);
  std::vector<std::string> calls;
  for (size_t i = 5 + 3 * skip; i < items.size(); i += 3) calls.push_back(items[i]);
  return calls;
}

// To the call-sign prompt of JUNE93, retrieved in real time.
Script retrieve_keys() {
  return Script{}.enter().enter().line("june93").type("1").type("2");
}

TEST(DigitalQsosKept, UntilTheNextRealTimeLoggingLogsThemOnce) {
  const std::vector<std::string> five{"Q2SA", "Q2SB", "Q2SC", "Q2SD", "Q2SE"};
  // A datagram on each start-up screen: the printer question, the station
  // data, the file name, the logging mode and the file menu.
  const auto through_startup = [&](const char* mode, const char* file_menu) {
    Script keys;
    keys.datagram(sent(five[0], 0)).enter().datagram(sent(five[1], 60)).enter();
    keys.datagram(sent(five[2], 120)).line("june93").datagram(sent(five[3], 180)).type(mode);
    return keys.datagram(sent(five[4], 240)).type(file_menu).idle(1);
  };
  Script after_print = retrieve_keys().idle(1).line("p");
  for (size_t q = 0; q < five.size(); ++q) after_print.datagram(sent(five[q], 60 * q));
  after_print.type("9");
  // The LOG file can take no more, the journal (a smaller file) still can.
  std::shared_ptr<harness::DiskFullAfter> full;
  const size_t log_bytes = june_log(kLogged).size();
  Script disk_full = retrieve_keys().idle(1).meanwhile(
      [&] { full = std::make_shared<harness::DiskFullAfter>(log_bytes); });
  const std::vector<std::string> two{five[0], five[1]};
  disk_full.datagram(sent(two[0], 0)).idle(1).datagram(sent(two[1], 60)).idle(6);
  struct Case {
    const char* name;
    Script first_run;
    bool logged_at_once;
    const char* told;  // on the last screen of the first run
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"sent during start-up, retrieved in real time", through_startup("1", "2"), true,
       "Logged Q2SE EM12 on 144 MHz at 1800", five},
      {"sent during start-up, retrieved after the contest", through_startup("2", "2"), false,
       " Digital QSOs received but not logged: 5, kept in JUNE93.DIG", five},
      {"sent during start-up, cancelled at the file menu", through_startup("1", "3"), false,
       "3 - Cancel - start program again.", five},
      {"sent after the print menu", after_print, false,
       "    Digital QSOs received after logging ended: 5, kept in JUNE93.DIG", five},
      {"refused by a full disk", disk_full, false, "Not logged: the LOG file could not be written",
       two},
  };
  for (const Case& c : cases) {
    harness::Files files = kStation;
    files["JUNE93.LOG"] = june_log(kLogged);
    ProgramRun first = harness::run_program(kestrel::kestrel_main, files, c.first_run);
    full.reset();
    const std::string after_first = first.file("JUNE93.LOG");
    EXPECT_EQ(calls_after(after_first, kLogged),
              c.logged_at_once ? c.calls : std::vector<std::string>{})
        << c.name << "\n"
        << first.screen_dump();
    EXPECT_NE(first.screen_dump().find(c.told), std::string::npos) << c.name << "\n"
                                                                   << first.screen_dump();

    ProgramRun next = harness::run_program_in(std::move(first.dir), kestrel::kestrel_main,
                                              retrieve_keys().idle(1), at(18, 30));
    const std::string logged = next.file("JUNE93.LOG");
    EXPECT_EQ(calls_after(logged, kLogged), c.calls) << c.name << "\n" << next.screen_dump();
    for (const char* journal : {"JUNE93.DIG", kestrel::kStartupJournal}) {
      if (!next.has_file(journal)) continue;
      EXPECT_TRUE(kestrel::qsos_still_to_log(kestrel::read_journal(next.file(journal))).empty())
          << c.name << ": " << journal;
    }
    ProgramRun again = harness::run_program_in(std::move(next.dir), kestrel::kestrel_main,
                                               retrieve_keys().idle(1), at(18, 40));
    EXPECT_EQ(again.file("JUNE93.LOG"), logged) << c.name;
  }
}

}  // namespace

namespace {

using logging_test::Log;

// The run's scripted backend, and row 24 as the script notes it.
struct Row24 {
  con::ScriptedBackend* backend = nullptr;
  con::Console* console = nullptr;
  std::vector<std::string> rows;

  explicit Row24(Log& log, std::function<void(con::ScriptedBackend&)> first = {}) {
    log.prepare = [this, first](kestrel::Run& run) {
      console = &run.console;
      backend = dynamic_cast<con::ScriptedBackend*>(&run.console.backend);
      if (first) first(*backend);
    };
  }
  std::function<void()> note() {
    return [this] { rows.push_back(con::row_text(console->screen, 24)); };
  }
};

TEST(DigitalQsosKept, ABusyPortIsTriedAgainAndRow24SaysWhatHolds) {
  Log log;
  Row24 row(log, [](con::ScriptedBackend& b) { b.set_listen_failure("Address already in use"); });
  con::ScriptedBackend*& backend = row.backend;
  const std::vector<std::string>& row_24 = row.rows;
  const auto note_row_24 = row.note();
  Script keys = Script{}.line("144").idle(3).meanwhile(note_row_24);
  keys.meanwhile([&] { backend->set_listen_failure(""); }).idle(5).meanwhile(note_row_24);
  keys.datagram(sent("Q2BB", 0)).idle(1);
  harness::LoggerRun r = logging_test::run_logging(log, keys);
  ASSERT_EQ(row_24.size(), 2u);
  EXPECT_EQ(row_24[0].substr(0, 77),
            " Digital QSOs are not being received: 127.0.0.1:2237: Address already in use ");
  EXPECT_EQ(row_24[1], std::string(80, ' ')) << "received again: the row is clear";
  EXPECT_EQ(r.program.backend->listen_tries(), 2) << "tried again within 5 seconds";
  EXPECT_EQ(calls_after(r.program.file(logging_test::kLogFile), 0),
            std::vector<std::string>{"Q2BB"});
}

// Datagrams the listener could not keep for a logger too busy to take
// them: row 24 says how many, and says it again as the count grows.
TEST(DigitalQsosKept, DatagramsDroppedAreToldOnRow24) {
  Log log;
  Row24 row(log);
  con::ScriptedBackend*& backend = row.backend;
  const std::vector<std::string>& row_24 = row.rows;
  const auto note_row_24 = row.note();
  Script keys = Script{}.line("144").idle(1).meanwhile(note_row_24);
  keys.meanwhile([&] { backend->set_datagrams_dropped(12); }).idle(1).meanwhile(note_row_24);
  keys.meanwhile([&] { backend->set_datagrams_dropped(40); }).idle(1).meanwhile(note_row_24);
  logging_test::run_logging(log, keys);
  ASSERT_EQ(row_24.size(), 3u);
  const auto padded = [](std::string text) { return text + std::string(80 - text.size(), ' '); };
  EXPECT_EQ(row_24[0], std::string(80, ' ')) << "nothing dropped: nothing said";
  EXPECT_EQ(row_24[1], padded(" Datagrams from WSJT-X lost while the logger was busy: 12"));
  EXPECT_EQ(row_24[2], padded(" Datagrams from WSJT-X lost while the logger was busy: 40"));
}

TEST(DigitalQsosKept, ARefusedQsoIsTriedAgainOnceTheDiskTakesWrites) {
  Log log;
  log.retrieved = true;
  log.qsos = logging_test::new_grids("144", kLogged);
  const size_t log_bytes = logging_test::file_bytes(log).size();
  const struct {
    const char* name;
    std::function<void(Script&)> after_the_fault;
    std::vector<std::string> calls;
  } cases[] = {
      {"a typed QSO saved",
       [](Script& k) { k.line("q1zz").line("fn20").line("y").idle(1); },
       {"Q1ZZ", "Q2BB"}},
      {"half a minute later", [](Script& k) { k.idle(31); }, {"Q2BB"}},
  };
  for (const auto& c : cases) {
    std::shared_ptr<harness::DiskFullAfter> full;
    Script keys = Script{}.idle(1).meanwhile(
        [&] { full = std::make_shared<harness::DiskFullAfter>(log_bytes); });
    keys.datagram(sent("Q2BB", 0)).idle(6).meanwhile([&] { full.reset(); });
    c.after_the_fault(keys);
    harness::LoggerRun r = logging_test::run_logging(log, keys);
    full.reset();
    EXPECT_EQ(calls_after(r.program.file(logging_test::kLogFile), kLogged), c.calls)
        << c.name << "\n"
        << r.program.screen_dump();
    const std::vector<kestrel::JournalEntry> journal =
        kestrel::read_journal(r.program.file("TEST.DIG"));
    EXPECT_TRUE(kestrel::qsos_still_to_log(journal).empty()) << c.name;
    EXPECT_EQ(journal.back().outcome, kestrel::DigitalOutcome::kLogged) << c.name;
  }
}

}  // namespace
