// How the terminal side shows code page 437 and leaves the last screen:
// every byte has its own Unicode character and typed characters map back;
// the screen as coloured text for the terminal's normal screen.
#include <gtest/gtest.h>

#include <set>

#include "terminal/cp437.h"
#include "terminal/screen_text.h"

namespace {

TEST(CodePage437, EveryByteShowsAsItsOwnCharacterAndTypedOnesMapBack) {
  std::set<char32_t> shown;
  for (int byte = 1; byte < 256; ++byte)
    shown.insert(con::cp437_to_unicode(static_cast<unsigned char>(byte)));
  EXPECT_EQ(shown.size(), 255u);
  for (int byte = 32; byte < 256; ++byte) {
    if (byte == 127) continue;
    EXPECT_EQ(con::unicode_to_cp437(con::cp437_to_unicode(static_cast<unsigned char>(byte))), byte)
        << byte;
  }
  struct Case {
    int byte;
    char32_t ch;
  } cases[] = {{201, U'\u2554'}, {187, U'\u2557'}, {200, U'\u255A'}, {188, U'\u255D'},
               {186, U'\u2551'}, {205, U'\u2550'}, {248, U'\u00B0'}, {176, U'\u2591'},
               {0, U' '},        {3, U'\u2665'},   {127, U'\u2302'}, {255, U'\u00A0'}};
  for (const Case& k : cases)
    EXPECT_EQ(con::cp437_to_unicode(static_cast<unsigned char>(k.byte)), k.ch) << k.byte;
  EXPECT_EQ(con::unicode_to_cp437(U'\u20AC'), -1);  // no euro sign on this code page
  EXPECT_EQ(con::unicode_to_cp437(U'\u65E5'), -1);
  EXPECT_EQ(con::utf8(U'\u2554'), "\xE2\x95\x94");
  EXPECT_EQ(con::utf8(U'\u00B0'), "\xC2\xB0");
}

TEST(ScreenText, RowsCarryTheirColoursAndEndResetWithCrLf) {
  con::Screen s;
  s.at(1, 1) = {0xC9, 15, 4};     // bright white on red
  s.at(1, 2) = {'N', 16 + 7, 0};  // blinking white on black
  s.at(1, 3) = {'x', 6, 3};       // brown on cyan
  std::string text = con::screen_as_text(s);
  std::string first_row = text.substr(0, text.find("\r\n") + 2);
  EXPECT_EQ(first_row,
            "\x1b[0;97;41m\xE2\x95\x94"
            "\x1b[0;37;40;5mN"
            "\x1b[0;33;46mx"
            "\x1b[0;97;44m" +
                std::string(77, ' ') + "\x1b[0m\r\n");
  size_t rows = 0;
  for (size_t at = 0; (at = text.find("\x1b[0m\r\n", at)) != std::string::npos; at += 6) ++rows;
  EXPECT_EQ(rows, 25u);
  EXPECT_TRUE(text.ends_with("\x1b[0m\r\n"));
}

}  // namespace
