// Start-up (to be built).
#include "startup/startup.h"

namespace kestrel {

void run_startup(Run&) {}

}  // namespace kestrel
