// KESTREL, the contest logger, on the terminal.
#include "kestrel.h"
#include "terminal/terminal_backend.h"

int main() {
  return con::run_in_terminal("kestrel", kestrel::kestrel_main);
}
