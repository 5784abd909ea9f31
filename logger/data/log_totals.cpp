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

void count_band(LogTables& log, int b) {
  const double band_value = con::numeric_value(con::numeric_text(log.band_mhz[b]));
  for (int r = kFirstQsoRecord; r <= last_qso_record(log) && r <= kLastRecord; ++r) {
    const QsoRecord& q = log.records[r];
    if (con::numeric_value(q.band) != band_value) continue;
    ++log.qso_count[b];
    if (has_new_grid_marker(q) && log.grid_count[b] != new_grid_number(q)) ++log.grid_count[b];
  }
}

}  // namespace

void count_qsos_and_grids(LogTables& log) {
  log.qso_count.fill(0);
  log.grid_count.fill(0);
  for (int b = 1; b <= kBandCount; ++b) {
    if (log.band_in_use[b] == 1) count_band(log, b);
  }
}

void total_loaded_log(LogTables& log) {
  adopt_old_band_names(log);
  log.band_in_use.fill(0);
  for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
    const int b = band_index_of(log, log.records[r].band);
    if (b != 0) log.band_in_use[b] = 1;
  }
  count_qsos_and_grids(log);
}

}  // namespace kestrel
