// The searches QSO entry makes over the QSOs logged so far: the stations
// worked before and the duplicate, and whether a grid is new on the band.
#include "console.h"
#include "logging/logging_steps.h"

namespace kestrel {

WorkedBefore worked_before(const LogTables& log, const std::string& call, const std::string& band) {
  return {qsos_with_call(log, call), last_qso_on_band(log, call, band)};
}

int same_rover_record(const LogTables& log, const std::string& call, const std::string& grid,
                      const std::string& band) {
  const size_t slash = call.rfind('/');
  if (slash == std::string::npos || !is_grid(grid)) return 0;
  const std::string base = call.substr(0, slash + 1);
  const std::string suffix = call.substr(slash + 1);
  if (suffix != "R" && suffix != grid) return 0;
  const std::string other = suffix == "R" ? base + grid : base + "R";
  int found = 0;
  for (int r : qsos_with_call(log, other)) {
    const QsoRecord& q = log.records[r];
    if (q.band == band && q.grid_time.compare(0, 4, grid) == 0) found = r;
  }
  return found;
}

bool is_new_grid(const LogTables& log, const std::string& band, const std::string& grid) {
  return !grid_worked_on_band(log, band, grid);
}

std::string clock_hhmm(con::Console& c) {
  const std::string clock = con::time_text(c);
  return clock.substr(0, 2) + clock.substr(3, 2);
}

}  // namespace kestrel
