// The print menu that follows logging.
#pragma once

#include "run.h"

namespace kestrel {

// P (form feed wanted) or PW: the print menu, until the operator leaves it
// (9, or ' ) for the end of the run.
void run_print_menu(Run& run, bool form_feed);

}  // namespace kestrel
