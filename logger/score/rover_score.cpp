// The rover score over several grid logs, on the logger's point table and
// score computation.
#include "score/rover_score.h"

#include <set>
#include <utility>

#include "score/score.h"

namespace kestrel {

// Adds up the QSO points of several grid logs and multiplies them by band-and-grid pairs and grids
// operated from, each counted once over all logs. This test of a band decides which points, QSOs
// and pairs count, and refuses an index outside 1 to kBandCount.
bool rover_counts_band(RoverCategory category, int band_index) {
  if (band_index < 1 || band_index > kBandCount) return false;
  return category == RoverCategory::kUnlimited || band_row(band_index).limited_rover;
}

RoverScore rover_score(const std::vector<RoverGridLog>& logs, const std::string& contest_code,
                       RoverCategory category) {
  PerBand points = point_table_for(contest_code);
  for (int b = 1; b <= kBandCount; ++b) {
    // Zero points keep the left-out bands out of the total that compute_score() makes.
    if (!rover_counts_band(category, b)) points[b] = 0;
  }
  RoverScore total;
  std::set<std::pair<int, std::string>> pairs;
  std::set<std::string> grids_with_a_qso;
  for (const RoverGridLog& grid_log : logs) {
    const LogTables& log = *grid_log.log;
    ScoreState score;
    score.points_per_qso = points;
    compute_score(log, score);
    // Only the points are taken from each log; its own score multiplies by that log's grids alone.
    total.qso_points += score.total_qso_points;
    long long counted = 0;
    for (int b = 1; b <= kBandCount; ++b) {
      if (rover_counts_band(category, b)) {
        counted += log.qso_count[b];
      } else {
        total.left_out += log.qso_count[b];
      }
    }
    total.qsos += counted;
    if (counted > 0) grids_with_a_qso.insert(grid_log.grid);
    for (int r = kFirstQsoRecord; r < log.next_record && r <= kLastRecord; ++r) {
      const QsoRecord& q = log.records[r];
      const int band = band_index_of(log, q.band);
      // The set keeps a pair worked from two grids as one.
      if (rover_counts_band(category, band) && !grid_of(q).empty())
        pairs.insert({band, grid_of(q)});
    }
  }
  total.band_grid_pairs = static_cast<long long>(pairs.size());
  total.grids_operated_from = static_cast<long long>(grids_with_a_qso.size());
  // With 15 points, 3 pairs and 2 grids the score is 15 * (3 + 2) = 75.
  total.score = total.qso_points * (total.band_grid_pairs + total.grids_operated_from);
  return total;
}

}  // namespace kestrel
