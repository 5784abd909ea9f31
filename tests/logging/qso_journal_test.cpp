// The QSO journal beside the LOG file: a record with the full date and
// time of every QSO saved in real time, typed or from WSJT-X, in the grid
// log in use; none for a time typed after the contest; and a journal the
// disk refuses never costs the QSO.
#include "digital/qso_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "harness/wsjtx_datagrams.h"
#include "logging/logging_fixture.h"
#include "logging/logging_steps.h"

namespace {

using namespace logging_test;
using con::Script;

// The records of a journal as "CALL BAND GRID yyyymmdd hhmmss" lines.
std::vector<std::string> journalled(const std::string& bytes) {
  std::vector<std::string> lines;
  for (const kestrel::JournalledQso& q : kestrel::read_qso_journal(bytes)) {
    lines.push_back(q.call + " " + q.band + " " + q.grid + " " + kestrel::adif_date_of(q.saved_at) +
                    " " + kestrel::adif_time_of(q.saved_at));
  }
  return lines;
}

TEST(QsoJournal, EveryQsoSavedInRealTimeHasItsDateAndTime) {
  struct Case {
    const char* what;
    kestrel::LoggingMode mode;
    Script keys;
    std::string journal_file;
    std::vector<std::string> records;
  } cases[] = {
      {"typed, past midnight on the next day",
       kestrel::LoggingMode::kRealTime,
       Script{}
           .line("144")
           .line("q1aw")
           .line("fn20")
           .until_time(18, 7, 31)
           .line("y")
           .until(at(23, 59, 58) + 90)
           .line("q2xy")
           .line("fn21")
           .line("y"),
       "TEST.QSO",
       {"Q1AW 144 FN20 19930612 180731", "Q2XY 144 FN21 19930613 000128"}},
      {"from WSJT-X, on the band of its frequency",
       kestrel::LoggingMode::kRealTime,
       Script{}
           .line("144")
           .until_time(18, 20, 5)
           .datagram(harness::wsjtx_qso_logged(harness::wsjtx_qso("Q3XY/R", "FN42", 432'174'000)))
           .idle(1),
       "TEST.QSO",
       {"Q3XY/FN42 432 FN42 19930612 182005"}},
      {"a rover's, beside the grid log it moved to",
       kestrel::LoggingMode::kRealTime,
       Script{}
           .line("144")
           .line("movefn32")
           .until_time(19, 0, 0)
           .line("q1aw")
           .line("fn20")
           .line("y"),
       "R1FN32.QSO",
       {"Q1AW 144 FN20 19930612 190000"}},
      {"typed after the contest: no clock date, no record",
       kestrel::LoggingMode::kAfterTheContest,
       Script{}.line("144").line("q1aw").line("fn20").line("0100").line("y"),
       "",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    log.mode = c.mode;
    const bool rover = c.journal_file.rfind("R1", 0) == 0;
    if (rover) {
      log.prepare = [](kestrel::Run& run) {
        run.settings.base_name = "R1FN31";
        run.settings.log_file_name = "R1FN31.LOG";
      };
      log.files["R1FN31.LOG"] = file_bytes(log);
    }
    harness::LoggerRun r = run_logging(log, c.keys);
    for (const char* name : {"TEST.QSO", "R1FN31.QSO", "R1FN32.QSO"}) {
      if (name == c.journal_file) {
        EXPECT_EQ(journalled(r.program.file(name)), c.records) << r.program.screen_dump();
      } else {
        EXPECT_FALSE(r.program.has_file(name)) << name;
      }
    }
  }
}

// A clock that moves a millisecond at every reading once set going, as a
// real one does between two readings, here across midnight.
class MovingClock : public con::ScriptedBackend {
 public:
  explicit MovingClock(double start) : con::ScriptedBackend(Script{}, start), at_(start) {}
  double now() override {
    const double reading = at_;
    if (going) at_ += 0.001;
    return reading;
  }
  bool going = false;

 private:
  double at_;
};

// The moment of a save is one reading of the clock: its date and its time
// read apart would put a QSO confirmed in the last instant of a day on the
// day before.
TEST(QsoJournal, AQsoSavedAsMidnightPassesHasTheDateOfItsTime) {
  harness::TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  MovingClock clock(at(23, 59, 59) + 0.9995);
  con::Console console(clock);
  auto run = std::make_unique<kestrel::Run>(console);
  harness::fill_log(*run, harness::Contest{}, {});
  run->settings.logging_mode = kestrel::LoggingMode::kRealTime;
  run->settings.base_name = "TEST";
  run->settings.log_file_name = kLogFile;
  harness::TempDir::write_at(kLogFile, file_bytes(Log{}));
  clock.going = true;
  kestrel::save_qso(*run, {"Q1AW", "FN20", "2359", 2});
  const std::string journal = dir.read("TEST.QSO");
  std::filesystem::current_path(before);
  EXPECT_EQ(journalled(journal), std::vector<std::string>{"Q1AW 144 FN20 19930612 235959"});
}

TEST(QsoJournal, AJournalTheDiskRefusesCostsTheQsoNothing) {
  Log log;
  log.prepare = [](kestrel::Run&) { std::filesystem::create_directory("TEST.QSO"); };
  harness::LoggerRun r = run_logging(log, Script{}.line("144").line("q1aw").line("fn20").line("y"));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.file(kLogFile), file_bytes(log) + record_bytes("144", "FN201800 1 - 144", "Q1AW"));
  EXPECT_EQ(kestrel::qso_total(r.run->log), 1);
  EXPECT_NE(p.screen_dump().find("Disk error: Q1AW saved, but its date is not in TEST.QSO"),
            std::string::npos)
      << p.screen_dump();
  EXPECT_EQ(p.tones().back(), (con::ToneRecord{600, 5}));
}

}  // namespace
