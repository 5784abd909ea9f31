// Log changes (the command C): back-up, add, change, delete, marker repair
// and the rewrite of the LOG file.
#pragma once

#include "run.h"

namespace kestrel {

void run_log_changes(Run& run);

}  // namespace kestrel
