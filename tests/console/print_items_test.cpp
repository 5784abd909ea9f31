// The screen model and the print items: zones, tabs, numbers, wrapping,
// scrolling, clearing, boxes, and the same items on the printer.
#include <gtest/gtest.h>

#include "harness/program_run.h"

namespace {

using con::End;

// Print calls change the console's screen model or the printer's output, and the tests read them
// back through row(), the cursor and backend.printed(). The cursor carries over from one call to
// the next, so the order of the calls decides where text lands. The backend is declared before the
// console because the console is constructed from it. Its script is empty, as no test here reads a
// key.
struct ConsoleFixture : ::testing::Test {
  con::ScriptedBackend backend{con::Script{}, harness::default_clock()};
  con::Console c{backend};
  std::string row(int r) { return con::row_text(c.screen, r); }
};

TEST_F(ConsoleFixture, TabToAColumnLeftOfTheCursorContinuesOnTheNextLine) {
  con::locate(c, 5, 1);
  con::print(c, "1 - First item");
  // Fourteen characters leave the cursor at column 15, past 10, so the tab goes down to row 6 and
  // leaves nine blanks before the text.
  con::tab(c, 10);
  con::print(c, "2 - Second");
  EXPECT_EQ(row(5).substr(0, 14), "1 - First item");
  EXPECT_EQ(row(6).substr(0, 19), "         2 - Second");
  con::tab(c, 30);
  EXPECT_EQ(c.screen.col, 30);
  EXPECT_EQ(c.screen.row, 6);
}

TEST_F(ConsoleFixture, NumbersPrintWithLeadingAndTrailingBlank) {
  con::print(c, "QSO#");
  con::print_number(c, 12);
  con::print(c, "|");
  con::print_number(c, -3);
  con::print(c, "|");
  // A number that isn't negative has a blank where the minus sign would stand, and both kinds are
  // followed by one; numeric_text leaves that last blank out.
  EXPECT_EQ(row(1).substr(0, 14), "QSO# 12 |-3 | ");
  EXPECT_EQ(con::numeric_text(144), " 144");
  EXPECT_EQ(con::numeric_text(-2.5), "-2.5");
}

TEST_F(ConsoleFixture, ZonesStartEveryFourteenColumnsAndTheLastEndsTheLine) {
  for (const char* item : {"Band", "QSOs", "QSO Pts.", "Grids", "Points", "x"})
    con::print(c, item, End::kZone);
  EXPECT_EQ(row(1).substr(0, 71),
            std::string("Band          QSOs          QSO Pts.      Grids         Points        x"));
  // Zones start at columns 1, 15, 29, 43, 57 and 71; the next would be 85, past column 80, so the
  // cursor goes to row 2.
  EXPECT_EQ(c.screen.row, 2);
  EXPECT_EQ(c.screen.col, 1);
}

TEST_F(ConsoleFixture, TextPastColumnEightyContinuesBelowAndTheBottomLineScrolls) {
  con::locate(c, 24, 75);
  con::print(c, "ABCDEFGHIJ");
  // Columns 75 to 80 take six characters and the other four go to row 25; substr counts from 0,
  // hence 74.
  EXPECT_EQ(row(24).substr(74), "ABCDEF");
  EXPECT_EQ(row(25).substr(0, 4), "GHIJ");
  con::print(c, "", End::kLine);  // ending the bottom line scrolls
  EXPECT_EQ(row(23).substr(74), "ABCDEF");
  EXPECT_EQ(row(24).substr(0, 4), "GHIJ");
  EXPECT_EQ(row(25), std::string(80, ' '));
  EXPECT_EQ(c.screen.row, 25);
}

TEST_F(ConsoleFixture, ExactlyEightyCharactersThenALineEndAdvanceOneLine) {
  con::print(c, std::string(80, '-'), End::kLine);
  // The full row and the line end together advance one line, not two, so no blank line follows a
  // full-width rule.
  EXPECT_EQ(c.screen.row, 2);
  EXPECT_EQ(row(2), std::string(80, ' '));
}

TEST_F(ConsoleFixture, ClearingAfterAColourChangePaintsTheNewBackground) {
  con::colour(c, 0, 7);
  con::clear_screen(c);
  for (int r = 1; r <= con::kRows; ++r) {
    for (int col = 1; col <= con::kCols; ++col) ASSERT_EQ(c.screen.at(r, col).bg, 7);
  }
  EXPECT_EQ(c.screen.row, 1);
  EXPECT_EQ(c.screen.col, 1);
}

TEST_F(ConsoleFixture, BoxHasCornersRunsAndSideLines) {
  con::draw_box(c, 6, 5, 9, 10);
  // Columns 5 to 10 are six cells: two corners and a run of four.
  EXPECT_EQ(row(6).substr(4, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(row(7).substr(4, 6), "\xBA    \xBA");
  EXPECT_EQ(row(9).substr(4, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
}

TEST_F(ConsoleFixture, PrinterHasItsOwnColumnAndSendsCrLfAtEachLineEnd) {
  con::print(c, "screen text");
  con::ltab(c, 5);
  con::lprint(c, "144");
  con::ltab(c, 19);
  con::lprint(c, "1832", End::kLine);
  // The printer's column ignores the 11 characters on the screen: four blanks lead to column 5,
  // "144" ends at 7, and eleven blanks lead to 19.
  EXPECT_EQ(backend.printed(), "    144" + std::string(11, ' ') + "1832\r\n");
  con::lprint(c, "a");
  EXPECT_EQ(backend.printed().size(), 24u) << "a line not ended yet stays pending";
  con::ltab(c, 1);  // beyond column 1: a new line at column 1
  con::form_feed(c);
  EXPECT_EQ(backend.printed().substr(24), "a\r\n\f\r\n");
}

TEST(NumericValue, TakesTheNumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"12AB", 12},    {"AB", 0}, {"", 0},     {" -3.5x", -3.5}, {"144", 144},
               {"  0120", 120}, {"-", 0},  {".5", 0.5}, {"1.2.3", 1.2},   {"+7", 7}};
  // Reading stops at the first character that can't continue the number, so "1.2.3" gives 1.2, and
  // text with no number at its start gives 0.
  for (const Case& k : cases) EXPECT_EQ(con::numeric_value(k.text), k.value) << k.text;
}

TEST(Thousands, RightAlignsInSevenPositionsWithCommas) {
  EXPECT_EQ(con::thousands(0), "      0");
  EXPECT_EQ(con::thousands(1234), "  1,234");
  EXPECT_EQ(con::thousands(999999), "999,999");
  // Seven positions are a minimum: a longer number widens the text to nine characters and is not
  // cut.
  EXPECT_EQ(con::thousands(1234567), "1,234,567");
}

TEST(UpperCase, FoldsOnlyLetters) {
  EXPECT_EQ(con::upper_case("fn20/q1aw ä"), "FN20/Q1AW ä");
}

}  // namespace
