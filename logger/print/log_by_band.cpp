// The log sheets by band and for one band.
#include "print/log_sheets.h"

namespace kestrel {

void print_log_by_band(Run&) {}
void print_log_for_one_band(Run&) {}

}  // namespace kestrel
