// The logger's paperwork in a real terminal: the fixture contest log
// retrieved without a printer, P, the check sheets and the exit. The
// printer's spool file holds the check sheets exactly.
#include <gtest/gtest.h>

#include "records.h"
#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

std::string golden(const std::string& name) {
  return con::read_file(std::string(TEST_DATA_DIR) + "/golden/" + name)
      .value_or("<missing " + name + ">");
}

TEST(KestrelPrintTerminal, RetrievedLogCheckSheetsThenExit) {
  TmuxRun run(KESTREL_BIN,
              {{"CONTEST.LOG", golden("contest.LOG")},
               {"NAME.DAT", harness::quoted_lines({"QA3ABC", "Pat Operator  QA3ABC",
                                                   "12 Hilltop Road", "Ridgeville, PA 18000",
                                                   "FN20", "Pt. Oaks Radio Club", "EPA"})}},
              terminal::kestrel_args());
  // What the operator types at each question and what the logger shows next.
  ASSERT_EQ(
      terminal::give_answers(run,
                             {
                                 {"", false, "Printer being used"},
                                 {"", true, "Do you want to change any of the above"},
                                 {"", true, "Enter Disk Filename"},
                                 {"contest", true, "1 - Real time logging"},
                                 {"1", false, "2 - Retrieve file CONTEST.LOG and run it again."},
                                 {"2", false, "Enter [ P or PW ] to print, Quit"},
                                 {"p", true, "9 - Exit program"},
                             }),
      "");
  // Without a printer the menu has no top-of-form box.
  EXPECT_EQ(run.screen().find("Check to see"), std::string::npos);
  EXPECT_NE(run.screen().find("    1 - Print check sheets"), std::string::npos);
  run.type("1");
  run.type("9");
  ASSERT_TRUE(run.wait_for("[exit 0, terminal sane]")) << run.screen();
  const std::string screen = run.screen();
  EXPECT_NE(screen.find("    To print logs or other outputs, turn on the printer"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("    and re-run the program."), std::string::npos) << screen;
  EXPECT_EQ(run.file("PRINTER.PRN"), golden("check_sheets.prn"));
  EXPECT_EQ(run.file("CONTEST.LOG"), golden("contest.LOG")) << "printing never changes the log";
}

}  // namespace
