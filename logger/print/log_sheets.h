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
// counter to 7. During logging (and the re-print) its page line has no page
// total; from the print menu it shows the total page count.
void print_continuation_header(Run& run);
// After a log is retrieved: the contest title box and, with the printer in
// use, the offer to re-print the entire log. Call it with the next-record
// index already after the last record read.
void reprint_offer(Run& run);

// The new-grid column of a log line: the marker, the band filler and the
// grid; empty for a QSO that gave no new grid.
std::string log_new_grid_text(const QsoRecord& qso);

// The three log-sheet printouts of the print menu.
void print_log_in_entry_order(Run& run);
void print_log_by_band(Run& run);
void print_log_for_one_band(Run& run);

}  // namespace kestrel
