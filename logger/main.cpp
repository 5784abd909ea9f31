// KESTREL, the contest logger, on the terminal.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "kestrel.h"
#include "terminal/terminal_backend.h"

// Parses the arguments after the program name, then runs the logger in the terminal. A bad command
// line gives status 2 and a message on stderr, help gives status 0, both before the terminal is
// taken over.
int main(int argc, char** argv) {
  const kestrel::CommandLine options =
      kestrel::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::fprintf(stderr, "kestrel: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(kestrel::help_text().c_str(), stdout);
    return 0;
  }
  return con::run_in_terminal("kestrel", [&](con::Console& c) {
    return kestrel::run_kestrel(c, options.digital, options.net, options.rig);
  });
}
