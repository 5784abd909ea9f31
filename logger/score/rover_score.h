// The rover's claimed score over the logs of every grid it operated from:
// QSO points of all QSOs times (band-and-grid pairs worked over all logs
// plus the grids operated from that hold a QSO).
#pragma once

#include <string>
#include <vector>

#include "data/log_tables.h"

namespace kestrel {

// One grid log of a rover: the grid operated from and its QSO table, with
// its per-band QSO counts totalled (count_qsos_and_grids).
struct RoverGridLog {
  std::string grid;
  const LogTables* log = nullptr;
};

// A limited rover counts only its 50, 144, 222 and 432 MHz QSOs.
enum class RoverCategory { kUnlimited, kLimited };

// True for the bands a rover of the category counts.
bool rover_counts_band(RoverCategory category, int band_index);

struct RoverScore {
  long long qsos = 0;  // QSOs counted
  long long qso_points = 0;
  long long band_grid_pairs = 0;      // distinct band and grid worked, over all logs
  long long grids_operated_from = 0;  // distinct grids of the logs that hold a counted QSO
  long long left_out = 0;             // QSOs on bands the category does not count
  long long score = 0;
};

RoverScore rover_score(const std::vector<RoverGridLog>& logs, const std::string& contest_code,
                       RoverCategory category);

}  // namespace kestrel
