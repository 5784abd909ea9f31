// The summary sheet, the cover sheet of the contest entry, and the club sheet.
#pragma once

#include "run.h"

namespace kestrel {

void print_summary_sheet(Run& run);

}  // namespace kestrel
