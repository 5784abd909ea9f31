// QSOs from WSJT-X handed on from one journal to another: those of the
// start-up screens to the chosen log's, those waiting at a rover's move to
// the new grid's. A stop at any moment, or a write the disk refuses, leaves
// each QSO to be logged in one log at most, and in one at least.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "digital/journal.h"
#include "harness/faults.h"
#include "harness/power_cut.h"
#include "harness/wsjtx_datagrams.h"
#include "kestrel.h"
#include "logging/logging_fixture.h"
#include "records.h"

namespace {

using con::Script;
using harness::CutState;
using harness::Files;

std::string sent(const std::string& call, int64_t later) {
  return harness::wsjtx_qso_logged(harness::wsjtx_qso(call, "EM12", 144'174'000, "FT8", later));
}

// How often the call stands in the LOG file: as a QSO record, once or never.
int times_logged(const Files& files, const std::string& log, const std::string& call) {
  const auto found = files.find(log);
  if (found == files.end()) return 0;
  const std::string quoted = "\"" + call + "\"";
  int n = 0;
  for (size_t at = found->second.find(quoted); at != std::string::npos;
       at = found->second.find(quoted, at + 1))
    ++n;
  return n;
}

bool received_in(const Files& files, const std::string& journal, const std::string& call) {
  const auto found = files.find(journal);
  if (found == files.end()) return false;
  for (const kestrel::JournalEntry& e : kestrel::read_journal(found->second)) {
    if (e.outcome == kestrel::DigitalOutcome::kReceived && e.qso.call == call) return true;
  }
  return false;
}

Files files_of(const harness::ProgramRun& run, const std::vector<std::string>& names) {
  Files files;
  for (const std::string& name : names) {
    if (run.has_file(name)) files[name] = run.file(name);
  }
  return files;
}

// ---- A rover's move with a QSO waiting ----

const std::vector<std::string> kRoverFiles{"R1FN31.LOG", "R1FN31.DIG", "R1FN32.LOG",
                                           "R1FN32.DIG", "R1.MOV",     logging_test::kLogFile};
constexpr int kInFn31 = 99;  // QSOs of FN31's log beforehand

// Logging in the grid log `base` as the files hold it (FN31's log, when
// there is none yet, with 99 QSOs).
logging_test::Log in_grid(const std::string& base, const Files& files) {
  logging_test::Log log;
  log.files = files;
  const auto found = files.find(base + ".LOG");
  if (found == files.end()) {
    log.qsos = logging_test::new_grids("144", kInFn31);
    log.files[base + ".LOG"] = logging_test::file_bytes(log);
  } else {
    const std::vector<std::string> items = con::parse_items(found->second);
    for (size_t i = 3; i + 2 < items.size(); i += 3)
      log.qsos.push_back({items[i], items[i + 1], items[i + 2]});
  }
  log.retrieved = !log.qsos.empty();
  log.prepare = [base](kestrel::Run& run) {
    run.settings.base_name = base;
    run.settings.log_file_name = base + ".LOG";
  };
  return log;
}

TEST(DigitalQsosHandedOn, AQsoWaitingAtARoversMoveEndsInOneGridLogAfterAStopAtAnyMoment) {
  const logging_test::Log first = in_grid("R1FN31", {});
  // Q2BB arrives in FN31, whose LOG file the disk refuses; the rover moves
  // to FN32 and Q2BB is logged there.
  std::shared_ptr<harness::DiskFullAfter> full;
  const size_t fn31_bytes = logging_test::file_bytes(first).size();
  Script keys = Script{}.idle(1).meanwhile(
      [&] { full = std::make_shared<harness::DiskFullAfter>(fn31_bytes); });
  keys.datagram(sent("Q2BB", 0)).idle(6).meanwhile([&] { full.reset(); });
  keys.line("movefn32").idle(1);
  harness::FileJournal journal;
  const harness::LoggerRun r = logging_test::run_logging(first, keys);
  full.reset();
  const std::vector<con::FileCall> calls = journal.calls;
  const Files after = files_of(r.program, kRoverFiles);
  ASSERT_TRUE(received_in(after, "R1FN31.DIG", "Q2BB"));
  ASSERT_EQ(times_logged(after, "R1FN31.LOG", "Q2BB"), 0) << r.program.screen_dump();
  ASSERT_EQ(times_logged(after, "R1FN32.LOG", "Q2BB"), 1) << r.program.screen_dump();

  const harness::PowerCutTally tally = harness::check_power_cuts(
      logging_test::with_log_file(first), calls, 0, [](const CutState& s) {
        if (!received_in(s.files, "R1FN31.DIG", "Q2BB")) return std::string();
        // Back in FN31 first, then on to FN32 again: each logs what its
        // journal leaves it to log.
        const harness::LoggerRun in_fn31 =
            logging_test::run_logging(in_grid("R1FN31", s.files), Script{}.line("144").idle(1));
        const Files then = files_of(in_fn31.program, kRoverFiles);
        if (!then.count("R1FN32.LOG")) return std::string();
        const harness::LoggerRun in_fn32 =
            logging_test::run_logging(in_grid("R1FN32", then), Script{}.line("144").idle(1));
        const Files end = files_of(in_fn32.program, kRoverFiles);
        const int n =
            times_logged(end, "R1FN31.LOG", "Q2BB") + times_logged(end, "R1FN32.LOG", "Q2BB");
        if (n > 1) return "Q2BB logged in both grid logs\n" + in_fn31.program.screen_dump();
        if (n == 0) return "Q2BB received and lost\n" + in_fn32.program.screen_dump();
        return std::string();
      });
  EXPECT_GT(tally.states, 0);
  EXPECT_EQ(tally.broken, 0) << (tally.faults.empty() ? "" : tally.faults[0]);
}

// ---- The start-up journal's hand-over ----

const Files kStation{
    {"NAME.DAT", harness::quoted_lines({"QB5ABC", "Pat Doe, QB5ABC", "", "", "FN31", "0", "CT"})}};
const std::vector<std::string> kTwo{"Q2SA", "Q2SB"};
const std::vector<std::string> kJuneFiles{"NAME.DAT",    "JUNE93.LOG",  "JUNE93.DIG",
                                          "OTHER93.LOG", "OTHER93.DIG", kestrel::kStartupJournal};

std::string june_log() {
  std::vector<std::string> fields{"1993 June QSO Party", "06/12", "2"};
  for (const kestrel::QsoRecord& q : logging_test::new_grids("144", 20))
    fields.insert(fields.end(), {q.band, q.grid_time, q.call});
  return harness::quoted_lines(fields);
}

Script retrieve(const char* log) {
  return Script{}.enter().enter().line(log).type("1").type("2");
}

// From the disk as it is: a start on OTHER93, then one on JUNE93. Each of
// the two QSOs is logged once, in one of the logs.
std::string each_logged_once(const Files& files) {
  const harness::ProgramRun other =
      harness::run_program(kestrel::kestrel_main, files, retrieve("other93").idle(1));
  const harness::ProgramRun june = harness::run_program(
      kestrel::kestrel_main, files_of(other, kJuneFiles), retrieve("june93").idle(1));
  const Files end = files_of(june, kJuneFiles);
  for (const std::string& call : kTwo) {
    const int n = times_logged(end, "JUNE93.LOG", call) + times_logged(end, "OTHER93.LOG", call);
    if (n > 1) return call + " logged in both logs\n" + other.screen_dump();
    if (n == 0) return call + " received and lost\n" + june.screen_dump();
  }
  return "";
}

Files june_files() {
  Files files = kStation;
  files["JUNE93.LOG"] = june_log();
  files["OTHER93.LOG"] = june_log();
  return files;
}

Script through_startup_to_june() {
  Script keys;
  keys.datagram(sent(kTwo[0], 0)).enter().datagram(sent(kTwo[1], 60)).enter();
  return keys.line("june93").type("1").type("2").idle(1);
}

TEST(DigitalQsosHandedOn, StartUpQsosEndInOneLogAfterAStopAtAnyMoment) {
  const Files before = june_files();
  harness::FileJournal journal;
  const harness::ProgramRun r =
      harness::run_program(kestrel::kestrel_main, before, through_startup_to_june());
  const std::vector<con::FileCall> calls = journal.calls;
  for (const std::string& call : kTwo)
    ASSERT_EQ(times_logged(files_of(r, kJuneFiles), "JUNE93.LOG", call), 1) << r.screen_dump();
  const harness::PowerCutTally tally =
      harness::check_power_cuts(before, calls, 0, [](const CutState& s) {
        if (!s.files.count(kestrel::kStartupJournal)) return std::string();
        if (!received_in(s.files, kestrel::kStartupJournal, kTwo[1])) return std::string();
        return each_logged_once(s.files);
      });
  EXPECT_GT(tally.states, 0);
  EXPECT_EQ(tally.broken, 0) << (tally.faults.empty() ? "" : tally.faults[0]);
}

TEST(DigitalQsosHandedOn, StartUpQsosEndInOneLogWhenTheStartUpJournalRefusesAWrite) {
  Files before = june_files();
  // An earlier start's QSOs, long settled, make the start-up journal the
  // biggest file: a file-size limit at its size refuses its next write
  // alone.
  std::vector<kestrel::JournalEntry> earlier;
  for (int q = 0; q < 20; ++q) {
    kestrel::ReceivedQso old;
    old.call = "Q3O" + std::string(1, static_cast<char>('A' + q));
    old.grid = "EM12";
    old.mode = "FT8";
    old.frequency_hz = 144'174'000;
    earlier.push_back({old, kestrel::DigitalOutcome::kReceived, "", "", ""});
    earlier.push_back({old, kestrel::DigitalOutcome::kHandedOn, "", "", ""});
  }
  std::string startup = kestrel::journal_header_text();
  for (const kestrel::JournalEntry& e : earlier) startup += kestrel::journal_record_text(e);
  before[kestrel::kStartupJournal] = startup;
  std::shared_ptr<harness::DiskFullAfter> full;
  Script keys;
  keys.datagram(sent(kTwo[0], 0)).enter().datagram(sent(kTwo[1], 60)).enter().line("june93");
  keys.meanwhile([&] {
    full = std::make_shared<harness::DiskFullAfter>(
        std::filesystem::file_size(kestrel::kStartupJournal));
  });
  keys.type("1").type("2").idle(1).meanwhile([&] { full.reset(); });
  const harness::ProgramRun r = harness::run_program(kestrel::kestrel_main, before, keys);
  full.reset();
  EXPECT_EQ(each_logged_once(files_of(r, kJuneFiles)), "");
}

}  // namespace
