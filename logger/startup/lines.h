// Start-up screens that leave some empty lines above what follows.
#pragma once

#include <string_view>

#include "console.h"

namespace kestrel {

// Clears the screen and leaves `lines` empty lines above what follows.
inline void clear_to_line(con::Console& c, int lines) {
  con::clear_screen(c);
  for (int i = 0; i < lines; ++i) con::new_line(c);
}

}  // namespace kestrel
