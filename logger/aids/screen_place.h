// Placing texts on the screen the way the operator-aid screens do: at a tab
// column of the current line, or at a row and column.
#pragma once

#include <string_view>

#include "console.h"

namespace kestrel {

inline void print_tab(con::Console& c, int col, std::string_view text,
                      con::End end = con::End::kStay) {
  con::tab(c, col);
  con::print(c, text, end);
}

inline void print_at(con::Console& c, int row, int col, std::string_view text) {
  con::locate(c, row, col);
  con::print(c, text);
}

// A highlighted bar such as " Hit any key ": black on white, then the
// normal white on blue again. The blanks before it keep the normal colours.
inline void print_bar(con::Console& c, int col, std::string_view text,
                      con::End end = con::End::kStay) {
  con::tab(c, col);
  con::colour(c, con::kBlack, con::kWhite);
  con::print(c, text);
  con::colour(c, con::kBrightWhite, con::kBlue);
  if (end != con::End::kStay) con::print(c, "", end);
}

}  // namespace kestrel
