// The grid sheets: the QSOs that brought a new grid, band by band.
#pragma once

#include "run.h"

namespace kestrel {

void print_grid_sheets(Run& run);

}  // namespace kestrel
