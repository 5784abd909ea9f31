// The seven help screens of the command H. Everything they show comes in as
// arguments.
#pragma once

#include <string>

#include "console.h"

namespace kestsubs {

void show_help_screens(con::Console& c, const std::string& base_name);

}  // namespace kestsubs
