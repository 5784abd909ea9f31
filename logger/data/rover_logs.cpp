// Forming and finding the base names of a rover's grid logs, and reading one
// of them for the rover's totals.
#include "data/rover_logs.h"

#include <algorithm>

#include "data/log_file.h"
#include "data/log_names.h"
#include "records.h"
#include "text.h"

namespace kestrel {
namespace {

constexpr size_t kGridLength = 4;

}  // namespace

bool ends_in_grid(std::string_view base_name) {
  // The length is tested first because the subtraction would wrap round for a shorter name.
  return base_name.size() >= kGridLength &&
         is_grid(base_name.substr(base_name.size() - kGridLength));
}

// R1FN31 gives "R1" and FN31 gives "". A base name of at most eight characters gives a stem of at
// most four, so moved_base_name stays within eight when it adds a four-character grid.
std::string rover_stem(std::string_view base_name) {
  if (ends_in_grid(base_name))
    return std::string(base_name.substr(0, base_name.size() - kGridLength));
  return std::string(base_name.substr(0, std::min(base_name.size(), kGridLength)));
}

std::string moved_base_name(std::string_view base_name, std::string_view grid) {
  return rover_stem(base_name) + std::string(grid);
}

std::string grid_operated_from(std::string_view base_name, std::string_view station_grid) {
  if (ends_in_grid(base_name)) return std::string(base_name.substr(base_name.size() - kGridLength));
  return con::upper_case(station_grid);
}

std::vector<std::string> rover_grid_logs(std::string_view base_name) {
  const std::string stem = rover_stem(base_name);
  // The name itself goes in before the search, so it is listed even when its file does not exist
  // yet; the test before push_back keeps it from appearing twice.
  std::vector<std::string> names{std::string(base_name)};
  for (const std::string& file : con::files_with_extension(kLogExtension)) {
    const std::string name = file.substr(0, file.size() - kLogExtension.size());
    // The exact length keeps stem R1 from claiming R12FN31, and being tested first it keeps the
    // later substr in range. The extension must match in capitals.
    if (name.size() != stem.size() + kGridLength || name.compare(0, stem.size(), stem) != 0 ||
        !is_grid(std::string_view(name).substr(stem.size())) ||
        file.compare(name.size(), kLogExtension.size(), kLogExtension) != 0)
      continue;
    if (name != base_name) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::unique_ptr<LogTables> read_grid_log(const std::string& log_file_name) {
  return grid_log_of(read_log_file(log_file_name));
}

std::unique_ptr<LogTables> grid_log_of(const LogContents& contents) {
  if (contents.fault) return nullptr;
  auto log = std::make_unique<LogTables>();
  // The records go in before the totals, since total_loaded_log counts only up to the next-record
  // index that take_log_records sets.
  take_log_records(*log, contents.records);
  total_loaded_log(*log);
  return log;
}

}  // namespace kestrel
