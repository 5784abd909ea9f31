// The seven help screens of the command H. Everything they show comes in as
// arguments.
#pragma once

#include <string>

#include "console.h"

namespace kestsubs {

// `rover`: the log is one of a rover's grid logs, and the printouts screen
// tells the move command. `wsjtx`: WSJT-X has been heard, and the first
// screen tells the listing of its decodes.
void show_help_screens(con::Console& c, const std::string& base_name, bool rover, bool wsjtx);

}  // namespace kestsubs
