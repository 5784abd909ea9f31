// The contest menus' view of the contest table: the contests of every band
// by menu choice, the Sprints by theirs.
#pragma once

#include <string>

#include "data/contests.h"
#include "state/settings.h"

namespace kestrel {

// Sets the settings a contest code decides: kind, Sprint flag and band.
// An unknown code sets nothing.
void set_contest_of_code(ContestSettings& contest, const std::string& code);

}  // namespace kestrel
