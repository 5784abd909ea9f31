// The printed log: the log line and page headers shared with the per-QSO
// printout, the log-sheet printouts and the start-up re-print offer.
#pragma once

#include "run.h"

namespace kestrel {

// One log line for a QSO record, with the band column (band text, or band,
// filler and day date on a new UTC day) and the new-grid text.
void print_log_line(Run& run, const std::string& band_column, const QsoRecord& qso,
                    const std::string& new_grid_text);
// The continuation page header of the entry-order log; sets the page line
// counter to 7.
void print_continuation_header(Run& run);
// After a log is retrieved: the contest title box and, with the printer in
// use, the offer to re-print the entire log.
void reprint_offer(Run& run);

}  // namespace kestrel
