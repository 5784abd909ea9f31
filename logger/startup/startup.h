// Start-up: banner and printer question, station data, file name, clock
// check, logging mode, then a new log or a retrieved one.
#pragma once

#include "run.h"

namespace kestrel {

// What follows start-up: logging; the end of the run with its last lines
// (the mode screen's "return to DOS"); or the end at once with an exit
// status (the operator quit or cancelled, or the LOG file cannot be used).
struct StartupEnd {
  enum class Next { kLogging, kClosing, kStop };
  Next next = Next::kLogging;
  int status = 0;
};

StartupEnd run_startup(Run& run);

}  // namespace kestrel
