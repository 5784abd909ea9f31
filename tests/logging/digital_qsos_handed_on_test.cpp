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
