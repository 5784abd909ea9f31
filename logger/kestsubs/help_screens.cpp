// The help screens (to be built).
#include "kestsubs/help_screens.h"

namespace kestsubs {

void show_help_screens(con::Console&, const std::string&) {}

}  // namespace kestsubs
