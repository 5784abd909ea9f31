// The print menu that ends logging, and the exit routine.
#pragma once

#include "run.h"

namespace kestrel {

// P (form feed wanted) or PW: the print menu; ends the program.
[[noreturn]] void enter_print_menu(Run& run, bool form_feed);
// Ends the program with the exit message.
[[noreturn]] void exit_program(Run& run);

}  // namespace kestrel
