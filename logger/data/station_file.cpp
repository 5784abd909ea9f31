// Reading and writing NAME.DAT.
#include "data/station_file.h"

#include <optional>

#include "records.h"

namespace kestrel {
namespace {

// Moves the station data between NAME.DAT and a StationData, with one ordered list of item
// pointers serving both reading and writing, so the two cannot disagree on the order.
constexpr const char* kNameFile = "NAME.DAT";

}  // namespace

std::array<std::string*, kStationItems> station_items(StationData& s) {
  return {&s.call, &s.name, &s.address, &s.city, &s.grid, &s.club, &s.section};
}

void take_station_items(StationData& station, const std::vector<std::string>& items) {
  std::array<std::string*, kStationItems> fields = station_items(station);
  // With nine items, the eighth and ninth replace call and name, while the other five keep the
  // first group's values.
  for (size_t i = 0; i < items.size(); ++i) *fields[i % kStationItems] = items[i];
}

void read_name_dat(StationData& station) {
  std::optional<std::vector<std::string>> items = con::read_items(kNameFile);
  if (items) take_station_items(station, *items);
}

bool write_name_dat(StationData& station) {
  std::vector<std::string> fields;
  for (const std::string* item : station_items(station)) fields.push_back(*item);
  return con::rewrite_fields(kNameFile, fields);
}

}  // namespace kestrel
