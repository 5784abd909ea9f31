// The counting of a log's per-band totals: after a load (with the old name
// of the 222 MHz band) and after log changes.
#include "console.h"
#include "data/log_file.h"

namespace kestrel {
namespace {

// Logs kept under the older name of the 222 MHz band count on band index 3.
void adopt_old_band_name(LogTables& log) {
  for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
    if (log.records[r].band == kOldBandName222) {
      log.band_mhz[3] = 220;
      return;
    }
  }
}

// One pass over the log: each band's QSOs still come in log order, which is
// all its grid count depends on. Only bands in use are counted; with
// `set_in_use` the bands in use are first made those that hold a QSO.
void count_bands(LogTables& log, bool set_in_use) {
  log.qso_count.fill(0);
  log.grid_count.fill(0);
  if (set_in_use) log.band_in_use.fill(0);
  for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
    const QsoRecord& q = log.records[r];
    const int b = band_index_of(log, q.band);
    if (b != 0 && set_in_use) log.band_in_use[b] = 1;
    if (b == 0 || log.band_in_use[b] != 1) continue;
    ++log.qso_count[b];
    if (has_new_grid_marker(q) && log.grid_count[b] != new_grid_number(q)) ++log.grid_count[b];
  }
}

}  // namespace

void count_qsos_and_grids(LogTables& log) {
  count_bands(log, false);
}

void total_loaded_log(LogTables& log) {
  adopt_old_band_name(log);
  count_bands(log, true);
}

}  // namespace kestrel
