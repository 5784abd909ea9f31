// Placing start-up texts: at a row and column, or as a line at a column.
#pragma once

#include <string_view>

#include "console.h"

namespace kestrel {

// Text at a row and column; the cursor stays after it unless `end` says.
inline void text_at(con::Console& c, int row, int col, std::string_view text,
                    con::End end = con::End::kStay) {
  con::locate(c, row, col);
  con::print(c, text, end);
}

// Clears the screen and leaves `lines` empty lines above what follows.
inline void clear_to_line(con::Console& c, int lines) {
  con::clear_screen(c);
  for (int i = 0; i < lines; ++i) con::new_line(c);
}

inline void line_at(con::Console& c, int col, std::string_view text) {
  con::tab(c, col);
  con::print(c, text, con::End::kLine);
}

}  // namespace kestrel
