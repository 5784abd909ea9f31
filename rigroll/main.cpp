// RIGROLL on the terminal.
#include "rigroll.h"
#include "terminal/terminal_backend.h"

int main() {
  return con::run_in_terminal("rigroll", rigroll::rigroll_main);
}
