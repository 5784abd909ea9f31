// The banner box and the printer question that open every run.
#include "startup/lines.h"
#include "startup/startup_steps.h"

namespace kestrel {

bool ask_printer(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  con::clear_screen(c);
  con::draw_box(c, 6, 5, 16, 76);
  print_at(c, 8, 18, "KESTREL.EXE    version 5.2    rev 09/92");
  print_at(c, 12, 16, "This program is used for all ARRL VHF/UHF Contests");
  print_at(c, 14, 21, "Printer being used  [ Y ]  or  [ Enter ]");
  return con::yes_key(c);
}

}  // namespace kestrel
