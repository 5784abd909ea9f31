// Placing a text at a column of the printer line, as every printout does.
#pragma once

#include <string_view>

#include "console.h"

namespace kestrel {

inline void lprint_at(con::Console& c, int col, std::string_view text, con::End end = con::End::kStay) {
  con::ltab(c, col);
  con::lprint(c, text, end);
}

}  // namespace kestrel
