// The logger in a real terminal with a LOG file whose last CR LF was cut
// off (a crash, or an editor that drops the final line end): the log is
// retrieved, a QSO logged, and the next start retrieves all of it.
#include <gtest/gtest.h>

#include <regex>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

TEST(CutLogEnd, AQsoLoggedAfterALastLineWithoutItsLineEndIsRetrievedNextTime) {
  const std::string name_dat = harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"});
  const std::string whole =
      harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                             "50", "CM971150 1 - 50", "K6RACE"});
  const std::string cut = whole.substr(0, whole.size() - 2);
  std::string logged;
  {
    TmuxRun run(KESTREL_BIN, {{"T1.LOG", cut}, {"NAME.DAT", name_dat}}, terminal::kestrel_args());
    ASSERT_EQ(terminal::retrieve_for_real_time(run, "t1"), "");
    ASSERT_EQ(terminal::give_answers(run,
                                     {
                                         {"w9test", true, "Grid Square ="},
                                         {"fn99", true, "QSO complete  Y  or  [ Enter ]"},
                                         {"y", true, "Total QSOs = 3"},
                                     }),
              "");
    logged = run.file("T1.LOG");
  }
  // The cut line end comes back in front of the new QSO.
  EXPECT_EQ(logged.substr(0, whole.size()), whole);
  EXPECT_TRUE(std::regex_match(logged.substr(whole.size()),
                               std::regex("\"50\"\r\n\"FN99\\d{4} 2 - 50\"\r\n\"W9TEST\"\r\n")))
      << logged;

  TmuxRun again(KESTREL_BIN, {{"T1.LOG", logged}, {"NAME.DAT", name_dat}},
                terminal::kestrel_args());
  ASSERT_EQ(terminal::retrieve_for_real_time(again, "t1"), "");
  const std::string screen = again.screen();
  EXPECT_NE(screen.find("Total QSOs = 3"), std::string::npos) << screen;
  EXPECT_NE(screen.find("W9TEST"), std::string::npos) << screen;
}

}  // namespace
