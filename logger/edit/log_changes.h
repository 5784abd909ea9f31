// Log changes (the command C): back-up, add, change, delete, marker repair
// and the rewrite of the LOG file.
#pragma once

#include "run.h"

namespace kestrel {

// True when changes were saved: logging then starts again with the whole
// screen, as after M, the panel and the score of the recounted log.
bool run_log_changes(Run& run);

}  // namespace kestrel
