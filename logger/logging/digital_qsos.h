// QSOs that WSJT-X logs, taken over UDP while the logging screen is up in
// real-time logging: each is logged as if the operator had typed and
// confirmed it, and journalled beside the LOG file with what became of it.
#pragma once

#include <string>
#include <vector>

#include "logging/logging_steps.h"
#include "run.h"

namespace kestrel {

// The start of each refusal's line on the message rows.
constexpr const char* kNotLogged = "Not logged: ";
// The start of the line that names a QSO taken, above what became of it.
constexpr const char* kDigitalQsoLine = "Digital QSO ";
// The clock the digital QSOs' retries and lines go by.
inline double digital_clock(Run& run) {
  return run.console.backend.now();
}

// Listens where the options say, from the program's start: QSOs that come
// before a log is chosen go, synced, into the start-up journal. A port
// that cannot be had leaves a notice for the logging screen and is tried
// again every few seconds from the key polls.
void start_listening(Run& run);
// At the start of logging in the chosen log: the start-up journal's QSOs
// handed on to its journal, listening stopped for entry after the contest
// (or started, when nothing listens yet, for real-time logging), and the
// QSOs the journal still has to log taken (see take_unsettled_qsos).
void begin_digital_logging(Run& run);
// The datagrams of one poll as they arrive: each new QSO is journalled as
// received at once, all in one synced append, and kept for the logging
// screen (or, after logging has ended, journalled as kept for the next
// real-time logging); anything else is dropped without a trace.
void take_datagrams(Run& run, const std::vector<con::Datagram>& datagrams);
// At the start of logging in a log, and on a rover's move to one: the QSOs
// its journal shows received and never settled (the logger stopped before
// it could log them), refused by a disk error, or received after an
// earlier run's logging ended, wait to be logged with the same checks, in
// arrival order; one whose intent names a record the LOG file holds is
// journalled as logged. Outside real-time logging they stay in the journal
// and a notice says so.
void take_unsettled_qsos(Run& run);
// True when QSOs wait to be logged now (a QSO the disk refused waits again
// once the LOG file has taken another, or after a while).
bool digital_qsos_to_log(Run& run);
// Logs the waiting QSOs in arrival order; the entry typed so far at the
// prompt is kept for it.
Redraw log_waiting_digital_qsos(Run& run);
// At the prompt: the kept entry back, the notice, and what became of the
// QSOs just logged, each message row cleared to its end. A refusal stays
// until the operator types or ten seconds pass.
void show_digital_lines(Run& run);
// Row 24, when its notice is there or has changed; the cursor stays.
void draw_digital_notice(Run& run);
// The operator typed: the lines shown may go with the next QSO.
void digital_lines_seen(Run& run);
// Logging has ended (the print menu): what still waits is journalled as
// not logged, and so is every QSO from now on (the exit message counts them).
void end_digital_logging(Run& run);

}  // namespace kestrel
