// The summary screen of the command Q.
#pragma once

#include "run.h"

namespace kestrel {

// Bands in use with their totals and the score; returns after a key, with
// the screen cleared.
void show_summary(Run& run);

}  // namespace kestrel
