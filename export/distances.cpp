// The distances of a submission: each QSO's km from the station grid, and
// the band lines printed after an export with each band's best DX.
#include <cstdio>

#include "data/grid_geometry.h"
#include "submission.h"

namespace submission {

std::string submitted_grid(const std::string& station_grid) {
  const std::string six = station_grid.substr(0, 6);
  return six.size() == 6 && kestrel::is_locator(six) ? six : station_grid.substr(0, 4);
}

std::string sent_grid(const std::string& station_grid, const SubmittedQso& q) {
  return q.my_grid.empty() ? station_grid : q.my_grid;
}

std::optional<int> distance_km(const std::string& station_grid, const std::string& grid) {
  std::optional<kestrel::GridPath> path = kestrel::grid_path(station_grid, grid);
  if (!path) return std::nullopt;
  return kestrel::whole_km(*path);
}

std::string band_summary(const ContestLog& contest, const std::vector<SubmittedQso>& qsos) {
  if (qsos.empty()) return "";
  const kestrel::LogTables& log = *contest.log;
  const std::string my_grid = submitted_grid(contest.station.grid);
  // The longest QSO of each band; of equal distances the first worked.
  std::vector<const SubmittedQso*> best(kestrel::kBandCount + 1, nullptr);
  std::vector<int> best_km(kestrel::kBandCount + 1, -1);
  for (const SubmittedQso& q : qsos) {
    const std::optional<int> km = distance_km(sent_grid(my_grid, q), q.grid);
    if (km && *km > best_km[q.band]) {
      best[q.band] = &q;
      best_km[q.band] = *km;
    }
  }
  std::string out = "  MHz  QSOs  Grids  Best DX\n";
  for (int b = 1; b <= kestrel::kBandCount; ++b) {
    if (log.band_in_use[b] != 1) continue;
    char row[96];
    std::snprintf(row, sizeof row, "%5s %5d %6d", kestrel::band_text_of(log, b).c_str(),
                  log.qso_count[b], log.grid_count[b]);
    out += row;
    if (best[b]) {
      std::snprintf(row, sizeof row, "  %-13s %-4s %5d km", best[b]->call.c_str(),
                    best[b]->grid.c_str(), best_km[b]);
      out += row;
    }
    out += "\n";
  }
  if (!kestrel::is_locator(my_grid)) {
    out += "No distances: the station grid \"" + contest.station.grid + "\" is not a locator\n";
  }
  return out;
}

}  // namespace submission
