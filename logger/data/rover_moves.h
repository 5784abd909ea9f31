// A rover's moves, kept beside its grid logs in STEM.MOV (R1.MOV for R1FN31,
// R1FN32): one record a move, appended and synced as the move is made. The
// LOG files keep times only; the moves tell on which UTC day each stay in a
// grid began.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/log_names.h"

namespace kestrel {

// One move: five quoted lines in this order.
struct RoverMove {
  std::string date;  // mm-dd-yyyy, the UTC date of the clock
  std::string time;  // hhmm, the UTC time of the clock
  std::string grid_left;
  std::string grid_arrived;
  long long qsos_before = 0;  // QSOs the log of the grid arrived in held then
};

// Appends the move and syncs it to disk.
bool append_move(const std::string& moves_file, const RoverMove& move);
// The moves in file order; nullopt when the file cannot be read or holds
// anything but whole moves. A missing file reads as no moves. The grid left
// is taken as it stands: only the grid arrived in dates a stay.
std::optional<std::vector<RoverMove>> read_moves(const std::string& moves_file);

}  // namespace kestrel
