// The grid sheets: the QSOs that brought a new grid, band by band.
#include "print/grid_sheets.h"

namespace kestrel {

void print_grid_sheets(Run&) {}

}  // namespace kestrel
