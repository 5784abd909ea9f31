// Reading BEAM.DAT (to be built).
#include "data/beam_file.h"

namespace kestrel {

void read_beam_table(Run&) {}

}  // namespace kestrel
