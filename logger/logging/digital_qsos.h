// QSOs that WSJT-X logs, taken over UDP while the logging screen is up in
// real-time logging: each is logged as if the operator had typed and
// confirmed it, and journalled beside the LOG file with what became of it.
#pragma once

#include <string>
#include <vector>

#include "logging/logging_steps.h"
#include "run.h"

namespace kestrel {

// Listens where the options say, in real-time logging; a port that cannot
// be had leaves a notice for the logging screen and logging goes on.
void start_listening(Run& run);
// The datagrams of one poll as they arrive: each new QSO is journalled as
// received at once, all in one synced append, and kept for the logging
// screen (or, after logging has ended, journalled as not logged); anything
// else is dropped without a trace.
void take_datagrams(Run& run, const std::vector<con::Datagram>& datagrams);
// At the start of logging in a log, and on a rover's move to one: the QSOs
// its journal shows received and never settled (the logger stopped before
// it could log them) wait to be logged with the same checks, in arrival
// order; one the LOG file holds already is journalled as logged. Outside
// real-time logging they stay in the journal and a notice says so.
void take_unsettled_qsos(Run& run);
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
