// The counting that follows a load: per-band QSO and grid counts, bands in
// use, the UTC day index and the printout's page and line.
#include <vector>

#include "data/log_file.h"

namespace kestrel {
namespace {

constexpr int kFirstPrintedLine = 7;
constexpr int kPageFullLine = 57;  // 50 QSOs to a page
constexpr int kLastUtcDay = 3;

// Logs kept under the older name of the 222 MHz band count on band index 3.
void adopt_old_band_name(LogTables& log, int last_record) {
  for (int r = kFirstQsoRecord; r <= last_record; ++r) {
    if (log.records[r].band == "220") {
      log.band_mhz[3] = 220;
      return;
    }
  }
}

}  // namespace

void total_loaded_log(LogTables& log, PrintoutState& printout, int last_record) {
  adopt_old_band_name(log, last_record);
  printout.page = 1;
  printout.page_line = kFirstPrintedLine;
  printout.utc_day = 1;
  log.qso_count.fill(0);
  log.grid_count.fill(0);
  log.band_in_use.fill(0);

  std::vector<double> band_value(last_record + 1, 0);
  for (int r = kFirstQsoRecord; r <= last_record; ++r)
    band_value[r] = con::numeric_value(log.records[r].band);

  for (int b = 1; b <= kBandCount; ++b) {
    for (int r = kFirstQsoRecord; r <= last_record; ++r) {
      if (band_value[r] != log.band_mhz[b]) continue;
      const QsoRecord& qso = log.records[r];
      ++log.qso_count[b];
      log.band_in_use[b] = 1;
      // A clock time earlier than the QSO before means 0000 UTC was passed.
      if (r != kFirstQsoRecord &&
          con::numeric_value(time_of(qso)) < con::numeric_value(time_of(log.records[r - 1])) &&
          printout.utc_day < kLastUtcDay) {
        ++printout.utc_day;
      }
      if (++printout.page_line == kPageFullLine) {
        ++printout.page;
        printout.page_line = kFirstPrintedLine;
      }
      // A repeated new-grid number is not counted twice.
      if (has_new_grid_marker(qso) && log.grid_count[b] != new_grid_number(qso))
        ++log.grid_count[b];
    }
  }
}

}  // namespace kestrel
