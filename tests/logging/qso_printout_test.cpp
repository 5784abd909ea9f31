// The per-QSO printout while logging: the log line, the date of a new UTC
// day in real-time logging and the page break after 50 lines.
#include <gtest/gtest.h>

#include "harness/faults.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;

// A log line as the printer gets it: the texts at columns 5, 19, 34, 50, 62.
std::string log_line(const std::string& band, const std::string& time, const std::string& call,
                     const std::string& grid, const std::string& new_grid = "") {
  std::string line;
  for (auto [col, text] : {std::pair<size_t, std::string>{5, band},
                           {19, time},
                           {34, call},
                           {50, grid},
                           {62, new_grid}}) {
    line.resize(col - 1, ' ');
    line += text;
  }
  return line + "\r\n";
}

Log printing_log(std::vector<kestrel::QsoRecord> qsos) {
  Log log;
  log.printer = true;
  log.retrieved = true;
  log.qsos = std::move(qsos);
  return log;
}

TEST(QsoPrintout, NewUtcDayInRealTimeLogging) {
  Log log = printing_log({{"144", "FN202350 1 - 144", "Q1AW"}});
  Script keys =
      Script{}.line("q1ab").line("fn20").until(con::utc_epoch(1993, 6, 13, 0, 2, 0)).line("y");
  keys.line("q1ac").line("fn20").line("y");
  harness::LoggerRun r = run_logging(log, keys, at(23, 59, 50));
  EXPECT_EQ(r.program.printed(), log_line("144   06/13", "0002", "Q1AB", "FN20") +
                                     log_line("144", "0002", "Q1AC", "FN20"));
  EXPECT_EQ(r.run->printout.utc_day, 2);

  // A fourth day keeps the date of the third; a new grid prints its marker.
  log.prepare = [](kestrel::Run& run) { run.printout.utc_day = 3; };
  harness::LoggerRun fourth = run_logging(
      log, Script{}.line("q1ab").line("fn21").until(con::utc_epoch(1993, 6, 13, 0, 1, 0)).line("y"),
      at(23, 59, 50));
  EXPECT_EQ(fourth.program.printed(),
            log_line("144   06/14", "0001", "Q1AB", "FN21", " 2 - 144   FN21"));
  EXPECT_EQ(fourth.run->printout.utc_day, 3);
}

TEST(QsoPrintout, AQsoTheDiskCannotTakeStartsNoDay) {
  // Tried twice on a full disk, the first QSO after midnight prints the
  // second day's date both times: no QSO of that day is in the log yet.
  Log log = printing_log({{"144", "FN202350 1 - 144", "Q1AW"}});
  harness::DiskFullAfter full(file_bytes(log).size());
  Script keys =
      Script{}.line("q1ab").line("fn20").until(con::utc_epoch(1993, 6, 13, 0, 2, 0)).line("y");
  keys.idle(5).line("q1ab").line("fn20").line("y");
  harness::LoggerRun r = run_logging(log, keys, at(23, 59, 50));
  EXPECT_EQ(r.program.printed(), log_line("144   06/13", "0002", "Q1AB", "FN20") +
                                     log_line("144   06/13", "0002", "Q1AB", "FN20"));
  EXPECT_EQ(r.run->printout.utc_day, 1);
}

TEST(QsoPrintout, AfterTheContestNoDayChanges) {
  Log log = printing_log({{"144", "FN202350 1 - 144", "Q1AW"}});
  log.mode = kestrel::LoggingMode::kAfterTheContest;
  harness::LoggerRun r =
      run_logging(log, Script{}.line("q1ab").line("fn20").line("0002").line("y"));
  EXPECT_EQ(r.program.printed(), log_line("144", "0002", "Q1AB", "FN20"));
}

TEST(QsoPrintout, The50thLineOfAPageIsFollowedByAFormFeedAndANewHeader) {
  Log log = printing_log(new_grids("144", 49));
  log.prepare = [](kestrel::Run& run) { run.printout.page_line = 56; };
  harness::LoggerRun r = run_logging(log, Script{}.line("q1aw").line("fn20").line("y"));
  const std::string& printed = r.program.printed();
  const std::string line = log_line("144", "1800", "Q1AW", "FN20", "50 - 144   FN20");
  ASSERT_EQ(printed.substr(0, line.size()), line);
  EXPECT_EQ(printed.substr(line.size(), 3), "\f\r\n");
  EXPECT_EQ(printed.substr(line.size() + 3, 77),
            std::string(51, ' ') + "LOG  Page 2 of     Pages\r\n");
  EXPECT_EQ(r.run->printout.page, 2);
  EXPECT_EQ(r.run->printout.page_line, 7);

  // Without the printer the lines are still counted, and nothing is sent.
  log.printer = false;
  harness::LoggerRun quiet = run_logging(log, Script{}.line("q1aw").line("fn20").line("y"));
  EXPECT_EQ(quiet.program.printed(), "");
  EXPECT_EQ(quiet.run->printout.page_line, 57);
  EXPECT_EQ(quiet.run->printout.page, 1);
}

}  // namespace
