// QSOs that WSJT-X logs, taken over UDP while the logging screen is up in
// real-time logging: each is logged as if the operator had typed and
// confirmed it, and journalled beside the LOG file with what became of it.
#pragma once

#include <string>

#include "logging/logging_steps.h"
#include "run.h"

namespace kestrel {

// Listens where the options say, in real-time logging; a port that cannot
// be had leaves a notice for the logging screen and logging goes on.
void start_listening(Run& run);
// One datagram as it arrives: a QSO is kept for the logging screen (or,
// after logging has ended, journalled as not logged); anything else is
// dropped without a trace.
void take_datagram(Run& run, const std::string& datagram);
bool digital_qsos_waiting(const Run& run);
// Logs the waiting QSOs in arrival order; the entry typed so far at the
// prompt is kept for it.
Redraw log_waiting_digital_qsos(Run& run);
// At the prompt: the kept entry back, the notice, and what became of the
// QSOs just logged.
void show_digital_lines(Run& run);
// Logging has ended (the print menu): what still waits is journalled as
// not logged, and so is every QSO from now on (the exit message counts them).
void end_digital_logging(Run& run);

}  // namespace kestrel
