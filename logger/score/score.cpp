// The QSO points of a contest, from the contest table, and the score.
#include "score/score.h"

#include "data/contests.h"

namespace kestrel {
// Looks up a contest's points per band and multiplies them with the log's counts into a score. An
// unknown code gives zeros here, while set_point_table() tests the code first and keeps the old
// table.
PerBand point_table_for(const std::string& contest_code) {
  PerBand points{};
  if (const Contest* contest = contest_of_code(contest_code)) {
    for (int b = 1; b <= kBandCount; ++b) points[b] = points_on_band(*contest, b);
  }
  return points;
}

void set_point_table(ScoreState& score, const std::string& contest_code) {
  if (contest_of_code(contest_code)) score.points_per_qso = point_table_for(contest_code);
}

void compute_score(const LogTables& log, ScoreState& s) {
  s.total_qsos = s.total_qso_points = s.total_grids = 0;
  for (int b = 1; b <= kBandCount; ++b) {
    s.qso_points[b] = log.qso_count[b] * s.points_per_qso[b];
    s.band_points[b] = s.qso_points[b] * log.grid_count[b];
    s.total_qsos += log.qso_count[b];
    s.total_qso_points += s.qso_points[b];
    s.total_grids += log.grid_count[b];
  }
  // The totals are multiplied, not the band_points added: 10 and 8 points with 5 and 3 grids give
  // 18 * 8 = 144, not 50 + 24.
  s.score = s.total_qso_points * s.total_grids;
}

}  // namespace kestrel
