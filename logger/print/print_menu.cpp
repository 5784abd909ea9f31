// The print menu (to be built).
#include "print/print_menu.h"

namespace kestrel {

void enter_print_menu(Run&, bool) { con::end_program(0); }
void exit_program(Run&) { con::end_program(0); }

}  // namespace kestrel
