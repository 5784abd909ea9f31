// HEADINGS on the terminal.
#include "headings.h"
#include "terminal/terminal_backend.h"

int main() {
  return con::run_in_terminal("headings", headings::headings_main);
}
