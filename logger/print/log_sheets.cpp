// The log sheets (to be built).
#include "print/log_sheets.h"

namespace kestrel {

void print_log_line(Run&, const std::string&, const QsoRecord&, const std::string&) {}
void print_continuation_header(Run& run) { run.printout.page_line = 7; }
void reprint_offer(Run&) {}

}  // namespace kestrel
