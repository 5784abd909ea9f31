// Reading BEAM.DAT into the logger's beam table.
#pragma once

#include <functional>

#include "data/beam_table.h"
#include "data/log_tables.h"

namespace kestrel {

// Reads BEAM.DAT into the beam table (at most 101 records).
void read_beam_table(BeamTable& beams);
// Runs `body` with the beam table released on a large log, as the logger
// always has, and reads it back before returning.
void with_beam_table_released(BeamTable& beams, const LogTables& log,
                              const std::function<void()>& body);

}  // namespace kestrel
