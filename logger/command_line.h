// The logger's command-line options. Without any the logger behaves as it
// always has, listens for WSJT-X on its default address and port, and
// reaches no rig.
#pragma once

#include <string>
#include <vector>

#include "state/digital_state.h"
#include "state/net_state.h"
#include "state/rig_state.h"

namespace kestrel {

struct CommandLine {
  DigitalOptions digital;
  RigOptions rig;
  NetOptions net;
  bool help = false;
  std::string error;  // one line when the options cannot be used
};

// The options (without the program name). A --transverters file is read
// here, from the current directory or the path given.
CommandLine parse_command_line(const std::vector<std::string>& args);
std::string help_text();

}  // namespace kestrel
