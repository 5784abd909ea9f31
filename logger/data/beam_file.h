// Reading BEAM.DAT into the logger's beam table.
#pragma once

#include "run.h"

namespace kestrel {

// Reads BEAM.DAT into the beam table (at most 101 records).
void read_beam_table(Run& run);

}  // namespace kestrel
