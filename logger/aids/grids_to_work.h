// G and GG: the grids still to work on the current band.
#pragma once

#include "run.h"

namespace kestrel {

void grids_to_work(Run& run, bool ask_for_blocks);

}  // namespace kestrel
