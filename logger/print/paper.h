// Placing a text at a column of the printer line, as every printout does,
// and a line of text at a column of the screen.
#pragma once

#include <string_view>

#include "console.h"

namespace kestrel {

inline void lprint_at(con::Console& c, int col, std::string_view text, con::End end = con::End::kStay) {
  con::ltab(c, col);
  con::lprint(c, text, end);
}

// A screen line: the text from column `col`, then the line ends.
inline void print_line_at(con::Console& c, int col, std::string_view text) {
  con::tab(c, col);
  con::print(c, text, con::End::kLine);
}

}  // namespace kestrel
