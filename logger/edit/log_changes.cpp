// Log changes (to be built).
#include "edit/log_changes.h"

namespace kestrel {

void run_log_changes(Run&) {}

}  // namespace kestrel
