// The summary sheet, the cover sheet of the contest entry, and the club sheet.
#include "print/summary_sheet.h"

namespace kestrel {

void print_summary_sheet(Run&) {}

}  // namespace kestrel
