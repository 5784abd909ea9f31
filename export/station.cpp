// The station of a submission: NAME.DAT, or the command line in its place.
#include <tuple>

#include "data/log_names.h"
#include "data/rover_logs.h"
#include "data/station_file.h"
#include "records.h"
#include "submission.h"
#include "text.h"

namespace submission {
namespace {

bool blank(const std::string& text) {
  // An empty text counts as blank too; a tab does not, since only spaces are skipped.
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string without_blanks_around(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<kestrel::StationData> station_of(const Options& options, std::string& error) {
  kestrel::StationData station;
  // The options are laid over what NAME.DAT gave, so an item it lacks is an error only if its
  // option is not given either.
  kestrel::read_name_dat(station);
  if (!options.call.empty()) station.call = options.call;
  if (!options.grid.empty()) station.grid = options.grid;
  std::string missing, flags;
  // The tuples hold pointers into station, so the loop tests the values after the options were
  // applied. With both blank the error reads "call sign and grid" and "--call and --grid".
  for (const auto& [item, what, flag] : {std::tuple{&station.call, "call sign", "--call"},
                                         std::tuple{&station.grid, "grid", "--grid"}}) {
    if (!blank(*item)) continue;
    missing += (missing.empty() ? "" : " and ") + std::string(what);
    flags += (flags.empty() ? "" : " and ") + std::string(flag);
  }
  if (missing.empty()) return station;
  error = "no station " + missing + ": NAME.DAT " +
          (con::file_exists("NAME.DAT") ? "has none" : "is not in this directory") + " (give " +
          flags + ")";
  return std::nullopt;
}

void sent_from_rover_grid(const Options& options, kestrel::StationData& station,
                          std::vector<std::string>& warnings) {
  // A grid given with --grid stands. A name that merely ends like a grid, with fewer than two grid
  // logs found for it, leaves the station's grid alone.
  if (!options.grid.empty() || !kestrel::ends_in_grid(options.base_name) ||
      kestrel::rover_grid_logs(options.base_name).size() < 2)
    return;
  const std::string grid = kestrel::grid_operated_from(options.base_name, "");
  // Only the first four characters are compared, so a six-character locator within the log's grid
  // is kept whole.
  if (con::upper_case(station.grid.substr(0, 4)) == grid) return;
  warnings.push_back(kestrel::log_file_name(options.base_name) + " is a rover's log of grid " +
                     grid + ": its QSOs go out sent from " + grid + ", not NAME.DAT's " +
                     station.grid + " (--rover exports the whole rover)");
  // This comes after the warning, which quotes the grid being replaced.
  station.grid = grid;
}

std::string name_without_own_call(const std::string& name_line, const std::string& call) {
  // The last comma is the one that counts: "NAME, JR, CALL" becomes "NAME, JR". Case and
  // surrounding spaces do not matter in the comparison. A blank call is turned away first, or it
  // would match a line that ends in a bare comma.
  const size_t comma = name_line.rfind(',');
  if (comma == std::string::npos || blank(call) ||
      con::upper_case(without_blanks_around(name_line.substr(comma + 1))) !=
          con::upper_case(without_blanks_around(call))) {
    return name_line;
  }
  return without_blanks_around(name_line.substr(0, comma));
}

}  // namespace submission
