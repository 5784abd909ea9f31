// The end of a run of the logger: its last lines on the screen.
#pragma once

#include "run.h"

namespace kestrel {

// The last lines (the printer note, the digital QSOs that came after
// logging ended); returns the exit status.
int close_run(Run& run);

}  // namespace kestrel
