// What the logger keeps of the radio it reads through the rig's control
// daemon: where the daemon is, the transverters, whether a typed band moves
// the rig, and what was last heard and done.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rig/rig_client.h"
#include "rig/rig_link.h"
#include "rig/transverters.h"

namespace kestrel {

struct RigOptions {
  bool use = false;  // --rig given: without it the logger never reaches a rig
  std::string address = "127.0.0.1";
  int port = 4532;  // the daemon's own default
  std::vector<Transverter> transverters;
  bool qsy = false;  // a band typed at the prompt moves the rig to its calling frequency
  RigTiming timing;  // twice a second, and the pauses after a loss
};

struct RigRun {
  RigOptions options;
  std::unique_ptr<RigLink> link;  // in real-time logging, when a rig is used
  RigState heard;                 // the link's state as last taken
  // The rig's band when the logging screen last took it up (or the
  // contest refused it): the band follows only a move away from it.
  int followed_band = 0;
  std::string shown;    // the rig's line as it stands on row 24
  int watched_fd = -1;  // the link's socket as the key wait watches it
};

}  // namespace kestrel
