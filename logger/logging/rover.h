// Rover operation: the move to the log of another grid, and the rover's
// total over the grid logs of the directory.
#pragma once

#include <string>

#include "logging/logging_steps.h"
#include "run.h"
#include "score/rover_score.h"

namespace kestrel {

// Shows the grid operated from when another grid log of this rover and
// contest is in the directory; called once as logging starts.
void note_rover_at_start(Run& run);
// MOVEFN32: closes the log in use and goes on in the log of the grid,
// retrieved when it exists, else started with the same header, written
// before the logger switches to it. A malformed grid, a log in use whose
// base name does not end in its grid, or a log the logger must not go on in
// (damaged, read-only, another contest's, a header the disk does not take)
// is refused with the error beep and nothing changes.
Redraw move_to_grid(Run& run, const std::string& grid);
// The rover score over the log in use and the other grid logs of this
// rover and contest in the directory.
RoverScore rover_total(const Run& run);

}  // namespace kestrel
