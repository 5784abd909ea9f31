// The logging screen: band selection, the panel, the status line, the
// call-sign prompt and the dispatch of every command.
#pragma once

#include "run.h"

namespace kestrel {

// Runs logging from the band selection on (listening for digital QSOs in
// real-time logging); never returns: P and PW go on to the print menu,
// which ends the program.
[[noreturn]] void run_logging(Run& run);

}  // namespace kestrel
