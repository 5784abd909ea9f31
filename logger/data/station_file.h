// NAME.DAT: the seven station data items, one quoted line each.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/station_data.h"

namespace kestrel {

constexpr int kStationItems = 7;

// The seven items in file order, to be read or changed in place.
std::array<std::string*, kStationItems> station_items(StationData& station);
// Takes the items of the file in groups of seven; the last group read is in
// force, and an item a damaged file does not reach keeps its value.
void take_station_items(StationData& station, const std::vector<std::string>& items);
// Reads NAME.DAT into the station data (a missing or unreadable file
// changes nothing).
void read_name_dat(StationData& station);
// Replaces NAME.DAT with the seven items; false when it could not be written.
bool write_name_dat(StationData& station);

}  // namespace kestrel
