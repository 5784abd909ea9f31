// The console on a real terminal: code page 437 characters and colours on
// the pane, typed lines and special keys, the printer file, the last screen
// left behind, the bell, the terminal given back on every way out, a small
// terminal.
#include <gtest/gtest.h>
#include <signal.h>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

// Runs the demo program in a tmux pane, sends it keys as a user would and reads back characters,
// colours, cursor, bell and files. The fixture waits for the call sign prompt before a test
// begins; log_a_call goes on from there to the part that reports single keys, which Escape ends.
// Once the program is gone the pane shows its exit status and the state of the terminal, and tests
// wait for that line before they look at what was left behind.
struct DemoRun : ::testing::Test {
  TmuxRun run{TERMINAL_DEMO_BIN};
  void SetUp() override { ASSERT_TRUE(run.wait_for("Call sign:")) << run.screen(); }
  // Types q1aw, takes the w back and adds x. Logged Q1AX thus shows that Backspace edits the line
  // and that the call is put in upper case.
  void log_a_call() {
    run.type("q1aw");
    run.keys({"BSpace"});
    run.type("x");
    run.keys({"Enter"});
    ASSERT_TRUE(run.wait_for("Logged Q1AX")) << run.screen();
  }
};

TEST_F(DemoRun, ShowsBoxDegreeShadeAndColours) {
  std::string text = run.screen();
  EXPECT_NE(text.find("\u2554\u2550\u2550\u2550"), std::string::npos) << text;  // 201, 205
  EXPECT_NE(text.find("\u2550\u2557"), std::string::npos);                      // 187
  EXPECT_NE(text.find("\u255A\u2550"), std::string::npos);                      // 200
  EXPECT_NE(text.find("\u2550\u255D"), std::string::npos);                      // 188
  EXPECT_NE(text.find("\u2551  Terminal check"), std::string::npos);            // 186
  EXPECT_NE(text.find("Heading 270\u00B0 \u2591\u2591\u2591\u2591"), std::string::npos);
  using terminal::PaneCell;
  // Rows and columns count from 1. The cell holds text, foreground, background and blink, with
  // colours in the PC's numbering: 1 is blue and 4 is red, the reverse of the ANSI order.
  struct Case {
    int row, col;
    PaneCell cell;
  } cells[] = {
      {2, 10, {"\u2554", 15, 1, false}},  // the box in bright white on blue
      {3, 12, {" ", 15, 4, false}},       // the title in bright white on red
      {3, 13, {"T", 15, 4, false}},      {4, 23, {"\u00B0", 15, 1, false}},
      {4, 25, {"\u2591", 14, 1, false}},  // yellow
      {5, 13, {"N", 7, 0, true}},         // blinking white on black
      {5, 23, {"Q", 0, 7, false}},        // black on white
  };
  for (const Case& k : cells) {
    EXPECT_EQ(run.cell(k.row, k.col), k.cell)
        << k.row << "," << k.col << " " << run.cell(k.row, k.col).text;
  }
}

TEST_F(DemoRun, CursorShowsOnlyWhileALineIsRead) {
  run.type("q1");
  ASSERT_TRUE(run.wait_for("Call sign: q1")) << run.screen();
  // tmux counts the cursor from 0: the 13 characters of the prompt and q1 fill columns 0 to 12,
  // and row 8 is its 7.
  EXPECT_EQ(run.pane_format("#{cursor_flag} #{cursor_x},#{cursor_y}"),
            "1 13,7");  // after "q1" on row 8
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Press keys")) << run.screen();
  EXPECT_EQ(run.pane_format("#{cursor_flag}"), "0");
}

TEST_F(DemoRun, TypedLineAndKeysAsTheProgramsTakeThem) {
  log_a_call();
  // Special keys are reported as a 0 and a scan code, the others as one character code of code
  // page 437. The euro sign is sent with a 1 behind it, so that code 49 shows the dropped
  // character did not take the next key with it.
  struct Case {
    bool literal;
    std::string sent;
    const char* shown;
  } cases[] = {
      {false, "F1", "Key 0 59."},    {false, "F10", "Key 0 68."},   {false, "Home", "Key 0 71."},
      {false, "Up", "Key 0 72."},    {false, "PPage", "Key 0 73."}, {false, "Left", "Key 0 75."},
      {false, "Right", "Key 0 77."}, {false, "End", "Key 0 79."},   {false, "Down", "Key 0 80."},
      {false, "NPage", "Key 0 81."}, {false, "IC", "Key 0 82."},    {false, "DC", "Key 0 83."},
      {false, "BSpace", "Key 8."},   {false, "Enter", "Key 13."},   {true, "\u00B0", "Key 248."},
      {true, "\u00E9", "Key 130."},  {true, "\u20AC1", "Key 49."},  // no code page 437 euro:
                                                                    // dropped
  };
  for (const Case& k : cases) {
    run.type("k");  // a different code in between, so each key shows anew
    ASSERT_TRUE(run.wait_for("Key 107.")) << run.screen();
    // Characters go in as text, the others by their tmux key names; typed as text, F1 would arrive
    // as an F and a 1.
    if (k.literal) {
      run.type(k.sent);
    } else {
      run.keys({k.sent});
    }
    EXPECT_TRUE(run.wait_for(k.shown)) << k.sent << "\n" << run.screen();
  }
}

TEST_F(DemoRun, PrinterFileGetsTheExactBytes) {
  log_a_call();
  run.type("pp");
  run.keys({"Escape"});
  // Waiting for the exit makes sure that the printer file is complete when it is read.
  ASSERT_TRUE(run.wait_for("[exit 0, terminal sane]")) << run.screen(true);
  // The degree sign is the single byte 248 of code page 437 here, not the two bytes of UTF-8 that
  // the terminal gets.
  EXPECT_EQ(run.file("PRINTER.PRN"), "Printer check 270\xF8\r\nPrinter check 270\xF8\r\n");
}

TEST_F(DemoRun, ToneRingsTheTerminalBell) {
  log_a_call();
  // Checked before the key is sent, so that the flag seen later must come from the b.
  EXPECT_EQ(run.pane_format("#{window_bell_flag}"), "0");
  run.type("b");
  EXPECT_TRUE(run.wait_for_format("#{window_bell_flag}", "1")) << run.screen();
  EXPECT_TRUE(run.wait_for("Key 98.")) << run.screen();
}

TEST_F(DemoRun, LastScreenStaysOnTheNormalScreenWithThePromptBelow) {
  log_a_call();
  run.keys({"Escape"});
  ASSERT_TRUE(run.wait_for("[exit 0, terminal sane]")) << run.screen(true);
  std::string text = run.screen(true);
  size_t box = text.find("\u2551 Heading 270\u00B0");
  size_t logged = text.find("Logged Q1AX");
  size_t last = text.find("73, the demo ends.");
  size_t after = text.find("[exit 0");
  ASSERT_NE(box, std::string::npos) << text;
  EXPECT_LT(box, logged);
  EXPECT_LT(logged, last);
  EXPECT_LT(last, after);
  // The colours stay with the last screen: the title row, now one line up.
  std::vector<std::vector<terminal::PaneCell>> rows =
      terminal::pane_cells(run.screen_with_colours(true));
  bool red_title = false;
  for (const auto& row : rows) {
    // Index 12 is column 13, where the title's T stands. All rows are searched because the screen
    // has moved up.
    if (row.size() > 13 && row[12].text == "T" && row[12].bg == 4 && row[12].fg == 15)
      red_title = true;
  }
  EXPECT_TRUE(red_title);
}

TEST_F(DemoRun, TerminalIsGivenBackOnEveryWayOut) {
  // The expected status is 128 plus the signal number: SIGTERM is 15 and gives 143, and Ctrl-C
  // counts as SIGINT, 2, and gives 130.
  struct Case {
    int sig;  // 0: Ctrl-C typed
    const char* report;
  } cases[] = {{0, "[exit 130, terminal sane]"},       {SIGTERM, "[exit 143, terminal sane]"},
               {SIGHUP, "[exit 129, terminal sane]"},  {SIGQUIT, "[exit 131, terminal sane]"},
               {SIGSEGV, "[exit 139, terminal sane]"}, {SIGABRT, "[exit 134, terminal sane]"}};
  for (const Case& k : cases) {
    // Each way out ends its program, so each case needs a fresh one; the fixture's own run is left
    // alone.
    TmuxRun one(TERMINAL_DEMO_BIN);
    ASSERT_TRUE(one.wait_for("Call sign:")) << one.screen();
    if (k.sig == 0) {
      one.keys({"C-c"});
    } else {
      ASSERT_EQ(::kill(one.program_pid(), k.sig), 0);
    }
    EXPECT_TRUE(one.wait_for(k.report)) << k.report << "\n" << one.screen(true);
    EXPECT_EQ(one.screen().find("\x1b"), std::string::npos);
  }
}

TEST_F(DemoRun, SmallTerminalShowsAMessageUntilItIsLargeEnough) {
  run.resize(60, 20);
  ASSERT_TRUE(run.wait_for("The terminal is 60 x 20.")) << run.screen();
  EXPECT_NE(run.screen().find("80 x 25"), std::string::npos);
  run.type("zz");  // dropped while the message shows
  run.resize(80, 25);
  ASSERT_TRUE(run.wait_for("Heading 270")) << run.screen();
  EXPECT_EQ(run.screen().find("The terminal is"), std::string::npos);
  // Had the two z been kept, they would stand in front of the call and Logged Q1AX would not
  // appear.
  log_a_call();
}

TEST(NoTerminal, StandardInputThatIsNotATerminalIsRefused) {
  std::string error;
  // Started without a pane, the demo must give up with status 1 and name the reason instead of
  // waiting for keys.
  EXPECT_EQ(terminal::run_without_terminal(TERMINAL_DEMO_BIN, error), 1);
  EXPECT_EQ(error, "terminal_demo: standard input is not a terminal\n");
}

}  // namespace
