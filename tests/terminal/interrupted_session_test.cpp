// The logger in a real terminal that is made too small in the middle of a
// QSO, interrupted with Ctrl-C at a prompt, and typed to in UTF-8: the
// screen comes back whole, the QSO goes on, the terminal is given back,
// every QSO confirmed before the interruption is in the LOG file, and text
// beyond ASCII is kept in the files' code page.
#include <gtest/gtest.h>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

const harness::Files kFiles = {
    {"NAME.DAT", harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"})}};

// A new real-time log on 144 MHz, at its call-sign prompt.
void start_new_log(TmuxRun& run) {
  struct Step {
    const char* typed;
    bool enter;
    const char* next;
  } steps[] = {
      {"", false, "Printer being used"},
      {"", true, "Do you want to change any of the above"},
      {"", true, "Enter Disk Filename"},
      {"stop", true, "1 - Real time logging"},
      {"1", false, "1 - Start Logging Program using file STOP.LOG"},
      {"1", false, "Enter which contest"},
      {"2", false, "Band in MHz ="},
      {"144", true, "Call sign >"},
  };
  for (const Step& step : steps) {
    run.type(step.typed);
    if (step.enter) run.keys({"Enter"});
    ASSERT_TRUE(run.wait_for(step.next)) << "after " << step.typed << ":\n" << run.screen();
  }
}

TEST(InterruptedSession, ATerminalMadeTooSmallAtAPromptComesBackWhole) {
  TmuxRun run(KESTREL_BIN, kFiles, terminal::kestrel_args());
  start_new_log(run);
  run.type("q1aw");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Grid Square =")) << run.screen();
  run.type("fn");
  ASSERT_TRUE(run.wait_for("Grid Square = fn")) << run.screen();
  const std::string before = run.screen();

  run.resize(70, 20);
  ASSERT_TRUE(run.wait_for("The terminal is 70 x 20.")) << run.screen();
  run.type("zz");  // dropped while the terminal is too small
  run.resize(80, 25);
  ASSERT_TRUE(run.wait_for("Grid Square = fn")) << run.screen();
  EXPECT_EQ(run.screen(), before);

  run.type("20");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("QSO complete  Y  or  [ Enter ]")) << run.screen();
  run.type("y");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Total QSOs = 1")) << run.screen();
  EXPECT_NE(run.file("STOP.LOG").find("\"FN20"), std::string::npos) << run.file("STOP.LOG");
}

TEST(InterruptedSession, UnicodeTypedAtThePromptsIsStoredInCodePage437) {
  TmuxRun run(KESTREL_BIN, kFiles, terminal::kestrel_args());
  start_new_log(run);
  // é is character 130 of the code page and, not being one of a to z,
  // keeps its case; the euro sign has no place in the code page and is dropped.
  run.type("q1\u00e9\u20acaw");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Call sign = Q1\u00e9AW")) << run.screen();
  run.type("fn20");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("QSO complete")) << run.screen();
  run.type("y");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Total QSOs = 1")) << run.screen();
  EXPECT_NE(run.file("STOP.LOG")
                .find("\"Q1\x82"
                      "AW\"\r\n"),
            std::string::npos)
      << run.file("STOP.LOG");
}

TEST(InterruptedSession, CtrlCAtAPromptGivesTheTerminalBackAndKeepsTheConfirmedQsos) {
  // Ctrl-C at the call-sign prompt, at the grid prompt of the next QSO, and
  // at the confirmation question of the next.
  const std::vector<std::vector<const char*>> before_ctrl_c = {{}, {"q2xy"}, {"q2xy", "fn31"}};
  for (const auto& typed : before_ctrl_c) {
    SCOPED_TRACE(typed.size());
    TmuxRun run(KESTREL_BIN, kFiles, terminal::kestrel_args());
    start_new_log(run);
    for (const char* line : {"q1aw", "fn20", "y"}) {
      run.type(line);
      run.keys({"Enter"});
    }
    ASSERT_TRUE(run.wait_for("Total QSOs = 1")) << run.screen();
    const std::string confirmed = run.file("STOP.LOG");
    for (const char* line : typed) {
      run.type(line);
      run.keys({"Enter"});
    }
    ASSERT_TRUE(run.wait_for(typed.empty()       ? "Call sign >"
                             : typed.size() == 1 ? "Grid Square ="
                                                 : "QSO complete"))
        << run.screen();
    run.keys({"C-c"});
    ASSERT_TRUE(run.wait_for("[exit 130, terminal sane]")) << run.screen(true);
    EXPECT_EQ(run.screen().find("\x1b"), std::string::npos);
    EXPECT_EQ(run.file("STOP.LOG"), confirmed);
    EXPECT_NE(confirmed.find("\"Q1AW\"\r\n"), std::string::npos) << confirmed;
  }
}

}  // namespace
