// The logger's command-line options. Without any the logger behaves as it
// always has, and listens for WSJT-X on its default address and port.
#pragma once

#include <string>
#include <vector>

#include "state/digital_state.h"
#include "state/net_state.h"

namespace kestrel {

struct CommandLine {
  DigitalOptions digital;
  NetOptions net;
  bool help = false;
  std::string error;  // one line when the options cannot be used
};

// The options (without the program name).
CommandLine parse_command_line(const std::vector<std::string>& args);
std::string help_text();

}  // namespace kestrel
