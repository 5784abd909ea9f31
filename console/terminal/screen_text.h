// The screen model as plain terminal text: UTF-8 characters with SGR colour
// codes. A program's last screen is left on the terminal this way, so it
// can still be read after the program has ended.
#pragma once

#include <string>

#include "console.h"

namespace con {

// Terminal colour number (0-7) of a screen colour number (0-7): the screen
// counts blue as 1 and red as 4, terminals the other way round.
int terminal_colour(int screen_colour);
// The 25 rows, each ended by a colour reset and CR LF.
std::string screen_as_text(const Screen& s);

}  // namespace con
