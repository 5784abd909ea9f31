// The names of a rover's grid logs: one LOG file for each grid operated
// from, named by the rover's stem followed by the grid (R1FN31, R1FN32).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/log_file.h"
#include "data/log_tables.h"

namespace kestrel {

// True when the last four characters of the base name are a grid.
bool ends_in_grid(std::string_view base_name);
// The part every grid log of the rover shares: the base name without its
// grid, or, for a base name that does not end in one, its first four
// characters.
std::string rover_stem(std::string_view base_name);
// The base name of the log of `grid`: the stem followed by the grid.
std::string moved_base_name(std::string_view base_name, std::string_view grid);
// The grid a log is operated from: the grid its base name ends in, else the
// station's own grid, in capitals as a grid is written.
std::string grid_operated_from(std::string_view base_name, std::string_view station_grid);
// Base names of the grid logs of the rover of `base_name` in the current
// directory, sorted, `base_name` itself included.
std::vector<std::string> rover_grid_logs(std::string_view base_name);

// The QSO table of a LOG file, totalled as a load totals it; nullptr when
// the file cannot be read or is not whole records.
std::unique_ptr<LogTables> read_grid_log(const std::string& log_file_name);
// The same for the contents of a LOG file read already.
std::unique_ptr<LogTables> grid_log_of(const LogContents& contents);

}  // namespace kestrel
