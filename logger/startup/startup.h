// Start-up: banner and printer question, station data, file name, clock
// check, logging mode, then a new log or a retrieved one.
#pragma once

#include "run.h"

namespace kestrel {

// Runs start-up; returns when the logging screen is to follow, or ends the
// program when the operator quits, cancels or goes to set the clock.
void run_startup(Run& run);

}  // namespace kestrel
