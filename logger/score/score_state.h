// The QSO point table and the kept score with its per-band parts.
#pragma once

#include "data/log_tables.h"

namespace kestrel {

struct ScoreState {
  PerBand points_per_qso{};
  PerBand qso_points{};
  PerBand band_points{};
  long long total_qsos = 0;
  long long total_qso_points = 0;
  long long total_grids = 0;
  long long score = 0;
};

}  // namespace kestrel
