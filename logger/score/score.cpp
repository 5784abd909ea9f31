// The QSO point table by contest code and the score.
#include "score/score.h"

namespace kestrel {
namespace {

// Points per QSO on bands 1 to 11, by contest code "1" to "11".
constexpr int kPointTable[12][kBandCount + 1] = {
    {},
    {0, 1, 1, 2, 2, 4, 4, 8, 8, 8, 8, 8},       // January VHF Sweepstakes
    {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4},       // June QSO Party
    {0, 0, 0, 3, 3, 6, 6, 12, 12, 12, 12, 12},  // UHF Contest
    {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4},       // September VHF QSO Party
    {0, 1},
    {0, 0, 1},
    {0, 0, 0, 1},
    {0, 0, 0, 0, 1},  // the Sprints: only their band
    {0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 0, 0, 1},
};

}  // namespace

PerBand point_table_for(const std::string& contest_code) {
  PerBand points{};
  for (int code = 1; code <= 11; ++code) {
    if (contest_code != std::to_string(code)) continue;
    for (int b = 1; b <= kBandCount; ++b) points[b] = kPointTable[code][b];
  }
  return points;
}

void set_point_table(ScoreState& score, const std::string& contest_code) {
  for (int code = 1; code <= 11; ++code) {
    if (contest_code == std::to_string(code)) score.points_per_qso = point_table_for(contest_code);
  }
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
  s.score = s.total_qso_points * s.total_grids;
}

}  // namespace kestrel
