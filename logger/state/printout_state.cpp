// The printout's position after a log is read.
#include "state/printout_state.h"

namespace kestrel {

void place_printout_after_load(PrintoutState& printout, const LogTables& log) {
  printout.page = 1;
  printout.page_line = kFirstPrintedLine;
  printout.utc_day = 1;
  // A QSO on no band of the table was never printed.
  for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
    if (band_index_of(log, log.records[r].band) == 0) continue;
    if (r != kFirstQsoRecord &&
        starts_next_day(time_of(log.records[r - 1]), time_of(log.records[r]))) {
      move_to_next_utc_day(printout.utc_day);
    }
    ++printout.page_line;
    if (page_is_full(printout)) {
      ++printout.page;
      printout.page_line = kFirstPrintedLine;
    }
  }
}

}  // namespace kestrel
