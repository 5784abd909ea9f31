// The logging screen: band selection, the panel, the status line, the
// call-sign prompt and the dispatch of every command.
#pragma once

#include "run.h"

namespace kestrel {

// How logging ended: P asks the print menu for a form feed first, PW not.
enum class LoggingEnd { kFormFeed, kNoFormFeed };

// Runs logging from the band selection on (listening for digital QSOs in
// real-time logging) until P or PW; digital QSOs from then on are
// journalled, not logged.
LoggingEnd run_logging(Run& run);

}  // namespace kestrel
