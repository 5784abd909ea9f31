// The logger's main flow: start-up, logging, the print menu.
#pragma once

#include "console.h"
#include "state/digital_state.h"
#include "state/rig_state.h"

namespace kestrel {

// With the default options: listening for WSJT-X on 127.0.0.1:2237.
int kestrel_main(con::Console& c);
int run_kestrel(con::Console& c, const DigitalOptions& digital, const RigOptions& rig = {});

}  // namespace kestrel
