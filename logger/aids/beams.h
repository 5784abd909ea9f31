// The beam-heading lookup and the screen note.
#pragma once

#include "run.h"

namespace kestrel {

// B<call> or `<call>: look the call up in BEAM.DAT and set the beam box;
// a call that is not there gets the heading from the grids when its grid is
// known (its last QSO, the text itself as a locator, a rover's CALL/GRID).
void beam_lookup(Run& run, const std::string& call);
// The beam box on rows 16 to 18, drawn by the loop top when it is pending.
void draw_beam_box(Run& run);
// Blanks the beam box at the next entry.
void remove_beam_box(Run& run);
// N: enter a screen note.
void enter_note(Run& run);

}  // namespace kestrel
