// The counting of a log's per-band totals: after a load (with the old name
// of the 222 MHz band) and after log changes.
#include "data/log_file.h"
#include "text.h"

namespace kestrel {
namespace {

// A log kept under the older name of a band ("220") counts that band by it.
void adopt_old_band_names(LogTables& log) {
  for (int b = 1; b <= kBandCount; ++b) {
    if (band_row(b).old_mhz == 0) continue;
    const std::string old_name = con::numeric_text(band_row(b).old_mhz).substr(1);
    for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
      if (log.records[r].band == old_name) {
        log.band_mhz[b] = band_row(b).old_mhz;
        break;
      }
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
  adopt_old_band_names(log);
  count_bands(log, true);
}

}  // namespace kestrel
