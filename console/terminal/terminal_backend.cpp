// Placeholder until the ncursesw backend lands: refuses to run.
#include "terminal/terminal_backend.h"

#include <cstdio>

namespace con {

int run_in_terminal(const char* program_name, const std::function<int(Console&)>&) {
  std::fprintf(stderr, "%s: no terminal backend yet\n", program_name);
  return 1;
}

}  // namespace con
