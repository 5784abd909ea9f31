// The beam table read from BEAM.DAT, the beam-heading lookup and the
// screen note.
#pragma once

#include "run.h"

namespace kestrel {

// Reads BEAM.DAT into the beam table (at most 101 records).
void read_beam_table(Run& run);
// B<call> or `<call>: look the call up and set the beam box.
void beam_lookup(Run& run, const std::string& call);
// N: enter a screen note.
void enter_note(Run& run);

}  // namespace kestrel
