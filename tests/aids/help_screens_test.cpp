// The seven help screens: paging with any key, leaving with Enter, and the
// log's back-up name on the commands screen.
#include "kestsubs/help_screens.h"

#include <gtest/gtest.h>

#include "harness/logger_run.h"

namespace {

harness::LoggerRun help(con::Script script) {
  return harness::run_logger({}, std::move(script), [](kestrel::Run& run) {
    kestsubs::show_help_screens(run.console, "92JANSS", false, false);
  });
}

// Script of `keys` page turns (the script then runs out on the next screen).
con::Script turns(int keys) {
  con::Script s;
  for (int k = 0; k < keys; ++k) s.key(" ");
  return s;
}

std::string framed(int row, const harness::LoggerRun& r) {
  return r.program.row(row).substr(1, 78);
}

void expect_frame(const harness::LoggerRun& r, int bottom) {
  EXPECT_EQ(r.program.row(1), "\xC9" + std::string(78, '\xCD') + "\xBB");
  for (int row = 2; row < bottom; ++row) {
    EXPECT_EQ(r.program.cell(row, 1).ch, 0xBA) << row;
    EXPECT_EQ(r.program.cell(row, 80).ch, 0xBA) << row;
  }
  EXPECT_EQ(r.program.row(bottom), "\xC8" + std::string(78, '\xCD') + "\xBC");
}

void expect_prompt(const harness::LoggerRun& r, int row, int col, const std::string& text) {
  EXPECT_EQ(r.program.text_at(row, col, static_cast<int>(text.size())), text);
  EXPECT_EQ(r.program.cell(row, col).bg, con::kWhite);
  EXPECT_EQ(r.program.cell(row, col).fg, con::kBlack);
  EXPECT_EQ(r.program.cell(row, 2).bg, con::kBlue);
}

TEST(HelpScreens, FirstScreenInItsFrame) {
  harness::LoggerRun r = help(con::Script{});
  EXPECT_EQ(framed(2, r).substr(32, 12), "Help screens");
  EXPECT_EQ(framed(20, r).substr(3),
            "after changing bands. Make sure your UTC clock is set exactly, for skeds.  ");
  expect_frame(r, 22);
  expect_prompt(r, 23, 21, " Hit a key for next   or   [ Enter ] ");
}

TEST(HelpScreens, EnterLeavesFromAnyScreenButTheLast) {
  for (int turned = 0; turned <= 5; ++turned) {
    harness::LoggerRun r = help(turns(turned).enter().key("z"));
    EXPECT_FALSE(r.program.script_ended) << turned;
    EXPECT_FALSE(r.program.backend->script_done()) << turned;  // the key after Enter is not read
  }
}

TEST(HelpScreens, SixKeysThenAnyKeyShowAllSevenAndLeave) {
  harness::LoggerRun last = help(turns(6));
  EXPECT_EQ(last.program.text_at(4, 27, 20), "Color screen prints:");
  expect_prompt(last, 17, 30, " Hit any key ");

  harness::LoggerRun done = help(turns(7));
  EXPECT_FALSE(done.program.script_ended);
}

TEST(HelpScreens, FilesScreenEndsWithTheRepairTool) {
  harness::LoggerRun r = help(turns(1));
  EXPECT_EQ(r.program.text_at(20, 5, 68),
            "file error occurs, the data is a sequential file and can be repaired");
  EXPECT_NE(r.program.line(21).find("text editor"), std::string::npos);
  expect_frame(r, 22);
  expect_prompt(r, 24, 21, " Hit a key for next   or   [ Enter ] ");
}

// The commands screen holds more lines than the frame of the others: all of
// them and its prompt stay on the screen.
TEST(HelpScreens, CommandsScreenNamesTheBackUpAndFitsTheScreen) {
  harness::LoggerRun r = help(turns(3));
  EXPECT_EQ(r.program.text_at(2, 5, 20), "Enter [ C ] to make ");
  EXPECT_EQ(r.program.text_at(5, 9, 56),
            "then enter option 4. The back-up filename is 92JANSS.BAK");
  EXPECT_EQ(r.program.text_at(19, 9, 40), "following: QA3XYZ's beam heading is 123\xF8");
  EXPECT_EQ(r.program.text_at(22, 9, 36), "[ CN ] to clear current screen note.");
  expect_frame(r, 23);
  expect_prompt(r, 24, 21, " Hit a key for next  or  [ Enter ] ");
}

}  // namespace
