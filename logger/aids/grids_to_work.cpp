// Grids to work (to be built).
#include "aids/grids_to_work.h"

namespace kestrel {

void grids_to_work(Run&, bool) {}

}  // namespace kestrel
