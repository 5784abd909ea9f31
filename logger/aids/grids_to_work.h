// G and GG: the grids still to work on the current band.
#pragma once

#include "run.h"

namespace kestrel {

// GG asks for the grid blocks again; the first G of a run always asks.
void grids_to_work(Run& run, bool ask_again);

}  // namespace kestrel
