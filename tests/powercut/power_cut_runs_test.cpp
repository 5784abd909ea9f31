// Power cuts at every moment of recorded runs of the programs: logging in
// real time from a new log over midnight, a log change saved, HEADINGS and
// RIGROLL adding and saving, the station data and grid blocks rewritten.
// Every disk state a cut could leave keeps to the checker's rule (each file
// as the operator last saw it, or whole as a later call left it); the LOG
// file of each state is loaded by the logger's own reader, never refused,
// and holds every QSO whose confirmation was on the screen, in order. The test command
// examines a short sample; KESTREL_POWERCUT_SAMPLE=0 examines every state,
// KESTREL_POWERCUT_QSOS sets the QSOs of the logging run (30).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "data/log_file.h"
#include "digital/journal.h"
#include "harness/big_log.h"
#include "harness/faults.h"
#include "harness/kestrel_keys.h"
#include "harness/logger_run.h"
#include "harness/power_cut.h"
#include "harness/wsjtx_datagrams.h"
#include "headings.h"
#include "kestrel.h"
#include "records.h"
#include "rigroll.h"
#include "startup/startup_steps.h"

namespace {

using harness::CutState;
using harness::Files;

struct RecordedRun {
  Files before;
  std::vector<con::FileCall> calls;
  harness::ProgramRun program;
};

// The note of a screen: the QSO total it shows, or the last one shown.
std::function<std::string(const con::Screen&)> qso_total_note() {
  auto last = std::make_shared<std::string>();
  return [last](const con::Screen& s) {
    for (int r = 1; r <= con::kRows; ++r) {
      const std::string text = con::row_text(s, r);
      const size_t at = text.find("Total QSOs = ");
      if (at == std::string::npos) continue;
      *last = text.substr(at + 13, text.find(' ', at + 13) - at - 13);
    }
    return *last;
  };
}

RecordedRun record_run(const std::function<int(con::Console&)>& program, const Files& before,
                       const con::Script& script,
                       const std::function<std::string(const con::Screen&)>& note,
                       const std::function<void(con::ScriptedBackend&)>& prepare = {}) {
  auto dir = std::make_unique<harness::TempDir>();
  for (const auto& [name, bytes] : before) dir->write(name, bytes);
  harness::FileJournal journal;
  RecordedRun r{before, {}, {}};
  auto backend =
      std::make_unique<harness::MarkingBackend>(script, harness::default_clock(), journal, note);
  if (prepare) prepare(*backend);
  r.program = harness::run_program_with(std::move(dir), std::move(backend), program);
  r.calls = journal.calls;
  return r;
}

void expect_proof(const std::string& name, const RecordedRun& r, long short_sample,
                  const std::function<std::string(const CutState&)>& examine) {
  const harness::PowerCutTally tally = harness::check_power_cuts(
      r.before, r.calls, harness::power_cut_sample(short_sample), examine);
  std::printf("power cuts, %s\n", harness::tally_line(name, tally).c_str());
  EXPECT_GT(tally.states, tally.cuts) << name;
  EXPECT_EQ(tally.broken, 0) << name << ":\n" << (tally.faults.empty() ? "" : tally.faults[0]);
}

struct LoadedLog {
  bool without_qsos = false;  // the start's notice of a log of 0 QSOs
  bool refused = false;
  std::string screen;
  std::vector<std::string> calls;  // of the QSO records, in file order
};

// The LOG file as the logger reads it at a start: a log without a QSO yet
// (a header alone, which the start retrieves as a log of 0 QSOs, or one cut
// short, which it reports as such), or loaded, or refused with its message.
LoadedLog load_with_logger(const std::string& name, const std::string& bytes) {
  LoadedLog out;
  harness::LoggerRun r =
      harness::run_logger({{name, bytes}}, con::Script{}.type(" "), [&](kestrel::Run& run) {
        run.settings.log_file_name = name;
        out.without_qsos = !kestrel::log_holds_a_qso(name);
        if (out.without_qsos) return;
        out.refused = !kestrel::load_log(run);
        if (out.refused) return;
        for (int q = kestrel::kFirstQsoRecord; q <= kestrel::last_qso_record(run.log); ++q)
          out.calls.push_back(run.log.records[q].call);
      });
  out.screen = r.program.screen_dump();
  return out;
}

std::string upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// The logger's reader on the LOG file of a state: it holds `shown` QSOs at
// least, each the one typed, and loads; a power cut leaves no LOG file the
// logger must refuse. A file without a QSO yet is the start's to report,
// and only before the first QSO was confirmed.
std::string check_log(const CutState& s, const std::string& name,
                      const std::vector<std::string>& typed, size_t shown, long& without_qsos) {
  auto file = s.files.find(name);
  if (file == s.files.end() || file->second.empty())
    return shown == 0 ? "" : "the LOG file is gone";
  const LoadedLog log = load_with_logger(name, file->second);
  if (log.without_qsos) {
    ++without_qsos;
    return shown == 0 ? "" : "the LOG file holds no QSO";
  }
  if (log.refused) return "refused:\n" + log.screen;
  if (log.calls.size() < shown) return std::to_string(log.calls.size()) + " QSOs in the LOG file";
  if (log.calls.size() > typed.size()) return "QSOs never logged";
  for (size_t q = 0; q < log.calls.size(); ++q) {
    if (log.calls[q] != upper(typed[q]))
      return "QSO " + std::to_string(q + 1) + " is " + log.calls[q];
  }
  return "";
}

std::string call_of(int serial) {
  std::string call = "q1";
  for (int n = serial, k = 0; k < 3; ++k, n /= 26) call += static_cast<char>('a' + n % 26);
  return call;
}

TEST(PowerCut, LoggingInRealTimeFromANewLogOverMidnight) {
  con::Script keys = harness::first_start_keys().line("144");
  std::vector<std::string> typed;
  auto log_qsos = [&](int n) {
    for (int i = 0; i < n; ++i) {
      typed.push_back(call_of(static_cast<int>(typed.size()) + 1));
      keys.line(typed.back()).line(typed.size() % 3 == 0 ? "fn31" : "fn20").line("y");
    }
  };
  const char* qsos = std::getenv("KESTREL_POWERCUT_QSOS");
  log_qsos(qsos ? std::max(std::atoi(qsos), 11) - 10 : 20);
  keys.until_time(23, 58, 30);
  log_qsos(5);
  keys.until_time(0, 1, 0);
  log_qsos(5);
  const RecordedRun r = record_run(kestrel::kestrel_main, {}, keys, qso_total_note());
  ASSERT_EQ(con::parse_items(r.program.file("JUNE93.LOG")).size(), 3 + 3 * typed.size())
      << r.program.screen_dump();
  long without_qsos = 0;
  expect_proof("real-time logging of " + std::to_string(typed.size()) + " QSOs", r, 150,
               [&](const CutState& s) {
                 return check_log(s, "JUNE93.LOG", typed, s.mark.empty() ? 0 : std::stoul(s.mark),
                                  without_qsos);
               });
  std::printf("  %ld of the LOG files examined held no QSO yet, none refused\n", without_qsos);
}

const std::string kNameDat =
    harness::quoted_lines({"QA3XYZ", "Pat Doe, QA3XYZ", "", "", "FN31", "0", "CT"});

// A LOG file of the June QSO Party with a QSO on 144 MHz for each call.
std::string june_log(const std::vector<std::string>& calls) {
  std::vector<std::string> fields{"1993 June QSO Party", "06/12", "2"};
  for (size_t q = 0; q < calls.size(); ++q)
    fields.insert(fields.end(), {"144", "FN2018" + std::to_string(10 + q) + " ", upper(calls[q])});
  return harness::quoted_lines(fields);
}

TEST(PowerCut, ALogChangeSavedIsTheOldLogOrTheNewWhole) {
  const std::vector<std::string> old_calls{"q1aa", "q1ab", "q1ac", "q1ad", "q1ae"};
  std::vector<std::string> new_calls = old_calls;
  new_calls[2] = "q1zz";
  const Files before = {{"NAME.DAT", kNameDat}, {"JUNE93.LOG", june_log(old_calls)}};
  con::Script keys = con::Script{}.enter().enter().line("june93").type("1").type("2");
  keys.line("c").type("2").line("q1ac").line("144").type("3").line("q1zz").line("5").line("y");
  const RecordedRun r = record_run(kestrel::kestrel_main, before, keys, qso_total_note());
  ASSERT_EQ(r.program.file("JUNE93.LOG"), june_log(new_calls)) << r.program.screen_dump();
  ASSERT_EQ(r.program.file("JUNE93.BAK"), june_log(old_calls));
  expect_proof("a log change saved", r, 60, [&](const CutState& s) {
    long without_qsos = 0;
    const std::string old_log =
        check_log(s, "JUNE93.LOG", old_calls, old_calls.size(), without_qsos);
    return old_log.empty() ? old_log
                           : check_log(s, "JUNE93.LOG", new_calls, new_calls.size(), without_qsos);
  });
}

// The program started on a state's files with no keys: it reads them all
// without a crash, and its own file holds whole records only, so that it
// starts without a notice of a damaged last record.
std::function<std::string(const CutState&)> reads_back(
    const std::function<int(con::Console&)>& program, const std::string& file,
    size_t fields_a_record) {
  return [=](const CutState& s) {
    harness::run_program(program, s.files, con::Script{});
    auto found = s.files.find(file);
    const size_t items = found == s.files.end() ? 0 : con::parse_items(found->second).size();
    return items % fields_a_record == 0 ? "" : file + " ends inside a record";
  };
}

TEST(PowerCut, HeadingsAddsRecordsAndSavesTheWholeFile) {
  const Files before = {{"BEAM.DAT", harness::quoted_lines({"Q1AW", "270", "Q2XY", "45"})},
                        {"NAME.DAT", kNameDat}};
  con::Script keys = con::Script{}.type(" 2").line("qa2xy").line("45").line("q3z").line("90");
  keys.enter().type("1").enter().line("2").line("271").line("4");
  const RecordedRun r = record_run(headings::headings_main, before, keys, {});
  ASSERT_EQ(r.program.file("BEAM.DAT"),
            harness::quoted_lines({"Q1AW", "271", "Q2XY", "45", "QA2XY", "45", "Q3Z", "90"}))
      << r.program.screen_dump();
  expect_proof("HEADINGS adds and a save", r, 40,
               reads_back(headings::headings_main, "BEAM.DAT", 2));
}

TEST(PowerCut, RigrollAddsRecordsAndSavesTheWholeFile) {
  const Files before = {{"NAME.DAT", kNameDat}};
  con::Script keys = con::Script{}.type(" 2").line("144").line("IC-275H").line("").line("yagi");
  keys.line("432").line("IC-475H").line("").line("").enter();
  keys.type("1").line("5").line("6").type("4");
  const RecordedRun r = record_run(rigroll::rigroll_main, before, keys, {});
  // The 144 MHz record deleted again, and the file saved whole.
  ASSERT_EQ(r.program.file("EQUIP.DAT"),
            harness::quoted_lines({"432 MHz", "TX: IC-475H", "RX: ", "Ant: "}))
      << r.program.screen_dump();
  expect_proof("RIGROLL adds and a save", r, 40, reads_back(rigroll::rigroll_main, "EQUIP.DAT", 4));
}

TEST(PowerCut, StationDataAndGridBlocksRewrittenThenTheFirstQso) {
  const Files before = {{"NAME.DAT", harness::quoted_lines({"QA9OLD", "", "", "", "EM10", "", ""})},
                        {"TILEGEN.INI", harness::quoted_lines({"EM"})},
                        {"FN.SQR", harness::quoted_lines({"FN20", "FN21"})}};
  con::Script keys = harness::first_start_keys().line("144");
  keys.line("g").line("fn").enter().enter().line("q1aw").line("fn20").line("y");
  const RecordedRun r = record_run(kestrel::kestrel_main, before, keys, qso_total_note());
  ASSERT_EQ(r.program.file("TILEGEN.INI"), harness::quoted_lines({"FN"}))
      << r.program.screen_dump();
  ASSERT_NE(r.program.file("NAME.DAT"), before.at("NAME.DAT"));
  long without_qsos = 0;
  expect_proof("station data, grid blocks and the first QSO", r, 40, [&](const CutState& s) {
    return check_log(s, "JUNE93.LOG", {"q1aw"}, s.mark.empty() ? 0 : std::stoul(s.mark),
                     without_qsos);
  });
  std::printf("  %ld of the LOG files examined held no QSO yet, none refused\n", without_qsos);
}

// Three QSOs logged in real time onto a retrieved LOG file that holds the
// QSOs of `logged`: every state holds those and the QSOs confirmed.
void prove_logging_onto(const std::string& what, const std::string& bytes,
                        const std::vector<std::string>& logged, long short_sample) {
  std::vector<std::string> typed = logged;
  con::Script keys = con::Script{}.enter().enter().line("june93").type("1").type("2");
  for (const char* call : {"q1ac", "q1ad", "q1ae"}) {
    typed.push_back(call);
    keys.line(call).line("fn20").line("y");
  }
  const RecordedRun r =
      record_run(kestrel::kestrel_main, {{"NAME.DAT", kNameDat}, {"JUNE93.LOG", bytes}}, keys,
                 qso_total_note());
  ASSERT_EQ(con::parse_items(r.program.file("JUNE93.LOG")).size(), 3 + 3 * typed.size())
      << what << "\n"
      << r.program.screen_dump();
  long without_qsos = 0;
  expect_proof("logging onto " + what, r, short_sample, [&](const CutState& s) {
    return check_log(s, "JUNE93.LOG", typed, s.mark.empty() ? logged.size() : std::stoul(s.mark),
                     without_qsos);
  });
}

// A retrieved LOG file whose last line lost its line end, or that ends with
// an end-of-file mark: the logger mends it as it appends (in the same write,
// or by a rewrite of the whole file).
TEST(PowerCut, LoggingOntoALogWithAnOddEnding) {
  const std::vector<std::string> logged{"q1aa", "q1ab"};
  const std::string whole = june_log(logged);
  prove_logging_onto("a LOG file cut after its last CR", whole.substr(0, whole.size() - 1), logged,
                     40);
  prove_logging_onto("a LOG file with an end-of-file mark", whole + "\x1a", logged, 40);
}

// A big station's log, past the 1109 QSOs the logger once held.
TEST(PowerCut, LoggingOntoARetrievedLogOf2000Qsos) {
  const std::vector<kestrel::QsoRecord> qsos = harness::big_log(2000);
  std::vector<std::string> logged;
  for (const kestrel::QsoRecord& q : qsos) logged.push_back(q.call);
  prove_logging_onto("a retrieved log of 2000 QSOs", harness::big_log_file(qsos), logged, 12);
}

// The calls of a LOG file's QSO records, in file order.
std::vector<std::string> logged_calls(const std::string& bytes) {
  const std::vector<std::string> items = con::parse_items(bytes);
  std::vector<std::string> calls;
  for (size_t i = 5; i < items.size(); i += kestrel::kFieldsPerRecord) calls.push_back(items[i]);
  return calls;
}

// JUNE93.LOG of a state as check_log sees it: every QSO whose confirmation
// was shown (those of the log before the run when none was yet).
std::string check_june_log(const CutState& s, const std::vector<std::string>& in_order,
                           size_t logged_before) {
  long without_qsos = 0;
  return check_log(s, "JUNE93.LOG", in_order, s.mark.empty() ? logged_before : std::stoul(s.mark),
                   without_qsos);
}

// Digital QSOs from WSJT-X while the operator types: one at the prompt,
// two during the summary screen (logged when it is left), and a resend.
// Each QSO received is synced to the journal as it arrives, so the rule
// keeps it from the next screen on; the logger started again on any state
// logs every QSO that state's journal shows received, once, in order, and
// journals it as logged.
TEST(PowerCut, DigitalQsosArriveAtThePromptAndDuringADialogue) {
  const std::vector<std::string> logged{"q1aa", "q1ab"};
  const Files before{{"NAME.DAT", kNameDat}, {"JUNE93.LOG", june_log(logged)}};
  const con::Script retrieve = con::Script{}.enter().enter().line("june93").type("1").type("2");
  const auto sent = [](const char* call, const char* grid, int64_t later) {
    return harness::wsjtx_qso_logged(harness::wsjtx_qso(call, grid, 144'174'000, "FT8", later));
  };
  con::Script keys = retrieve;
  keys.datagram(sent("Q2DA", "EM12", 0)).idle(1).line("q1ac").line("fn20").line("y");
  keys.line("q").datagram(sent("Q2DB", "EM13", 60)).datagram(sent("Q2DC", "EM14", 120));
  keys.enter().idle(1).datagram(sent("Q2DB", "EM13", 60)).line("q1ad").line("fn21").line("y");
  const std::vector<std::string> in_order{"Q1AA", "Q1AB", "Q2DA", "Q1AC", "Q2DB", "Q2DC", "Q1AD"};
  const RecordedRun r = record_run(kestrel::kestrel_main, before, keys, qso_total_note());
  ASSERT_EQ(logged_calls(r.program.file("JUNE93.LOG")), in_order) << r.program.screen_dump();
  expect_proof("digital QSOs", r, 40, [&](const CutState& s) {
    const std::string log = check_june_log(s, in_order, logged.size());
    if (!log.empty()) return log;
    const auto journal = s.files.find("JUNE93.DIG");
    if (journal == s.files.end()) return std::string();
    harness::ProgramRun again =
        harness::run_program(kestrel::kestrel_main, s.files, con::Script(retrieve).idle(1));
    const std::vector<std::string> calls = logged_calls(again.file("JUNE93.LOG"));
    if (calls.size() > in_order.size() || !std::equal(calls.begin(), calls.end(), in_order.begin()))
      return "started again, the LOG file holds other QSOs\n" + again.screen_dump();
    for (const kestrel::JournalEntry& e : kestrel::read_journal(journal->second)) {
      if (std::find(calls.begin(), calls.end(), e.qso.call) == calls.end())
        return e.qso.call + " received and lost";
    }
    const std::vector<kestrel::JournalEntry> settled =
        kestrel::read_journal(again.file("JUNE93.DIG"));
    if (!kestrel::unsettled_qsos(settled).empty())
      return std::string("started again, a QSO is left unsettled");
    // Each has one outcome, logged, for the export to find it by.
    for (const kestrel::JournalEntry& e : settled) {
      if (e.outcome == kestrel::DigitalOutcome::kReceived) continue;
      if (e.outcome != kestrel::DigitalOutcome::kLogged || e.log_call != e.qso.call)
        return e.qso.call + " journalled as " + kestrel::outcome_text(e.outcome);
    }
    return std::string();
  });
}

// Digital QSOs that cannot be logged at once: sent during start-up through
// a port that was busy when the logger started and is freed on the station
// data screen, one while the disk takes no more and after it does again,
// and one after the print menu. The logger started again on any state logs
// every QSO either journal of that state shows received, once, in order,
// and leaves none to log.
TEST(PowerCut, DigitalQsosThroughStartUpABusyPortADiskErrorAndThePrintMenu) {
  std::vector<std::string> logged;
  for (int q = 0; q < 150; ++q) logged.push_back(call_of(q));
  const std::string log_before = june_log(logged);
  const Files before{{"NAME.DAT", kNameDat}, {"JUNE93.LOG", log_before}};
  const auto sent = [](const char* call, int64_t later) {
    return harness::wsjtx_qso_logged(harness::wsjtx_qso(call, "EM12", 144'174'000, "FT8", later));
  };
  con::ScriptedBackend* backend = nullptr;
  std::shared_ptr<harness::DiskFullAfter> full;
  con::Script keys;
  keys.enter().idle(1).meanwhile([&] { backend->set_listen_failure(""); }).idle(5);
  keys.datagram(sent("Q2DA", 0)).enter().datagram(sent("Q2DB", 60)).line("june93");
  keys.type("1").type("2").idle(1);
  keys.meanwhile([&] { full = std::make_shared<harness::DiskFullAfter>(log_before.size()); });
  keys.datagram(sent("Q2DC", 120)).idle(6).meanwhile([&] { full.reset(); }).idle(31);
  keys.line("p").datagram(sent("Q2DD", 180)).type("9");
  std::vector<std::string> in_order = logged;
  for (std::string& call : in_order) call = upper(call);
  in_order.insert(in_order.end(), {"Q2DA", "Q2DB", "Q2DC"});
  const RecordedRun r = record_run(kestrel::kestrel_main, before, keys, qso_total_note(),
                                   [&](con::ScriptedBackend& b) {
                                     backend = &b;
                                     b.set_listen_failure("Address already in use");
                                   });
  full.reset();
  ASSERT_EQ(logged_calls(r.program.file("JUNE93.LOG")), in_order) << r.program.screen_dump();
  std::vector<std::string> in_the_end = in_order;
  in_the_end.push_back("Q2DD");
  expect_proof("digital QSOs kept", r, 40, [&](const CutState& s) {
    const std::string log = check_june_log(s, in_order, logged.size());
    if (!log.empty()) return log;
    harness::ProgramRun again = harness::run_program(
        kestrel::kestrel_main, s.files,
        con::Script{}.enter().enter().line("june93").type("1").type("2").idle(1));
    const std::vector<std::string> calls = logged_calls(again.file("JUNE93.LOG"));
    if (calls.size() > in_the_end.size() ||
        !std::equal(calls.begin(), calls.end(), in_the_end.begin()))
      return "started again, the LOG file holds other QSOs\n" + again.screen_dump();
    for (const char* name : {"JUNE93.DIG", kestrel::kStartupJournal}) {
      const auto journal = s.files.find(name);
      if (journal == s.files.end()) continue;
      for (const kestrel::JournalEntry& e : kestrel::read_journal(journal->second)) {
        if (std::find(calls.begin(), calls.end(), e.qso.call) == calls.end())
          return e.qso.call + " received and lost";
      }
      if (!kestrel::qsos_still_to_log(kestrel::read_journal(again.file(name))).empty())
        return std::string("started again, a QSO is left to log in ") + name;
    }
    return std::string();
  });
}

}  // namespace
