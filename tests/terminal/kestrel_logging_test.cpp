// The logger in a real terminal: a new log in real-time logging, three QSOs
// typed (a new grid, a station worked before on another band, a duplicate),
// the screen with the last QSOs, the counts and the score, and the LOG file.
#include <gtest/gtest.h>

#include <regex>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

TEST(KestrelLoggingTerminal, NewLogInRealTimeWithThreeQsos) {
  TmuxRun run(KESTREL_BIN,
              {{"NAME.DAT", harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"})}},
              terminal::kestrel_args());
  // What the operator types at each question and what the logger shows next.
  ASSERT_EQ(
      terminal::give_answers(run,
                             {
                                 {"", false, "Printer being used"},
                                 {"", true, "Do you want to change any of the above"},
                                 {"", true, "Enter Disk Filename"},
                                 {"june93", true, "1 - Real time logging"},
                                 {"1", false, "1 - Start Logging Program using file JUNE93.LOG"},
                                 {"1", false, "Enter which contest"},
                                 {"2", false, "Band in MHz ="},
                                 {"144", true, "The last 5 QSOs will appear here...."},
                                 {"q1aw", true, "Grid Square ="},
                                 {"fn20", true, "QSO complete  Y  or  [ Enter ]"},
                                 {"y", true, "Total QSOs = 1"},
                                 {"432", true, "Freq. band in use =  432 MHz"},
                                 {"q1aw", true, "Worked on 144 MHz"},
                                 {"", false, "QSO complete  Y  or  [ Enter ]"},
                                 {"y", true, "Total QSOs = 2"},
                                 {"q1aw", true, "Duplicate Call for 432 MHz at "},
                             }),
      "");

  const std::string screen = run.screen();
  EXPECT_NE(screen.find("KESTREL  v5.2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Score so far =       6"), std::string::npos) << "3 QSO points x 2 grids";
  EXPECT_NE(screen.find("     2        432      Q1AW          FN20           Total QSOs = 2"),
            std::string::npos)
      << "the last QSO, while fewer than five are logged";
  EXPECT_NE(screen.find("432   QSOs = 1"), std::string::npos);
  EXPECT_NE(screen.find("432  Grids = 1"), std::string::npos);
  EXPECT_EQ(run.cell(1, 54), (terminal::PaneCell{" ", 15, 4, false}))
      << "the score in white on red";
  EXPECT_EQ(run.cell(10, 12), (terminal::PaneCell{">", 14, 1, true}))
      << "the blinking input marker";

  // The header of today's date and the two confirmed QSOs, at the clock's
  // time of each; the duplicate is not stored.
  const std::regex log_file(
      "\"\\d{4} June QSO Party\"\r\n\"\\d\\d/\\d\\d\"\r\n\"2\"\r\n"
      "\"144\"\r\n\"FN20\\d{4} 1 - 144\"\r\n\"Q1AW\"\r\n"
      "\"432\"\r\n\"FN20\\d{4} 1 - 432\"\r\n\"Q1AW\"\r\n");
  EXPECT_TRUE(std::regex_match(run.file("JUNE93.LOG"), log_file)) << run.file("JUNE93.LOG");
}

}  // namespace
