// Beam headings and the note (to be built).
#include "aids/beams.h"

namespace kestrel {

void beam_lookup(Run&, const std::string&) {}
void draw_beam_box(Run&) {}
void enter_note(Run&) {}

}  // namespace kestrel
