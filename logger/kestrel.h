// The logger's main flow: start-up, logging, the print menu.
#pragma once

#include "console.h"
#include "state/digital_state.h"
#include "state/net_state.h"
#include "state/rig_state.h"

namespace kestrel {

// With the default options: listening for WSJT-X on 127.0.0.1:2237.
int kestrel_main(con::Console& c);
// With --net, the position joins its station's net when logging begins;
// with --rig, the rig is read in real-time logging.
int run_kestrel(con::Console& c, const DigitalOptions& digital, const NetOptions& net = {},
                const RigOptions& rig = {});

}  // namespace kestrel
