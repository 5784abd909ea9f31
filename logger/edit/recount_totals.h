// The recount of the per-band totals after saved log changes.
#pragma once

#include "run.h"

namespace kestrel {

// Rebuilds the per-band QSO and grid counts from the QSO table (after log
// changes), showing "Counting QSOs and Grids.....".
void recount_totals(Run& run);

}  // namespace kestrel
