// The station data screen of every start: creates the empty data files,
// shows NAME.DAT and lets the operator change it, item by item.
#include "startup/station.h"

#include <functional>
#include <string>

#include "data/station_file.h"
#include "records.h"
#include "startup/lines.h"

namespace kestrel {
namespace {

using con::End;

constexpr size_t kNoLimit = std::string::npos;
constexpr size_t kTextLimit = 35;
constexpr size_t kGridLimit = 6;
constexpr size_t kSectionLimit = 3;

// The files later reads expect to find, created empty when missing.
void create_data_files() {
  for (const char* name : {"EQUIP.DAT", "BEAM.DAT", "NAME.DAT"}) con::touch_file(name);
}

void show_station_data(Run& run) {
  con::Console& c = run.console;
  static constexpr const char* kLabels[kStationItems] = {
      "Call Sign",   "Name, Call", "Address",     "City, State Zip",
      "Grid Square", "Radio Club", "ARRL Section"};
  con::clear_screen(c);
  print_at(c, 2, 8, "This data is used in the printouts:");
  std::array<std::string*, kStationItems> items = station_items(run.station);
  for (int i = 0; i < kStationItems; ++i) {
    print_at(c, 4 + i, 5, kLabels[i]);
    print_at(c, 4 + i, 23, *items[i]);
  }
  print_at(c, 12, 5, "Do you want to change any of the above ? [ Y ]  or  [ Enter ]", End::kLine);
}

// Reads an entry after `lead_in` and the prompt. One over its limit, or one
// holding a double quote (which the file cannot hold, and the operator is
// told so), gets the error beep and is asked again from the lead-in.
std::string read_entry(Run& run, const std::function<void()>& lead_in, const std::string& prompt,
                       size_t limit) {
  con::Console& c = run.console;
  for (;;) {
    lead_in();
    std::string entry = con::read_line(c, prompt);
    const bool quoted = entry.find('"') != std::string::npos;
    if (entry.size() <= limit && !quoted) return entry;
    con::error_beep(c);
    if (quoted) print_line(c, 5, "Do not use quotes");
  }
}

// An empty entry keeps the item.
bool take_entry(std::string& item, const std::string& entry, bool fold_to_upper) {
  if (entry.empty()) return false;
  item = fold_to_upper ? con::upper_case(entry) : entry;
  return true;
}

// The whole change sequence; true when any item changed.
bool change_station_data(Run& run) {
  con::Console& c = run.console;
  StationData& s = run.station;
  const auto nothing = [] {};
  const auto empty_line = [&c] { con::new_line(c); };
  con::new_line(c);
  con::print(c, "Hit [ Enter ] to skip a change", End::kLine);
  con::new_line(c);
  bool changed =
      take_entry(s.call, read_entry(run, nothing, "Enter your call sign ", kNoLimit), true);
  changed |= take_entry(
      s.name, read_entry(run, empty_line, "Enter your name, call sign ", kTextLimit), false);
  changed |=
      take_entry(s.address, read_entry(run, empty_line, "Enter your Address ", kTextLimit), false);
  changed |= take_entry(
      s.city, read_entry(run, empty_line, "Enter your City, State and Zip ", kTextLimit), false);
  changed |=
      take_entry(s.grid, read_entry(run, empty_line, "Enter your Grid Square ", kGridLimit), true);
  const auto club_note = [&c] {
    con::new_line(c);
    print_line(c, 29, "Enter 0 for no Club");
    con::new_line(c);
  };
  const std::string club = read_entry(run, club_note, "Enter your Radio Club name ", kTextLimit);
  if (club == "0") {
    s.club.clear();
    changed = true;
  } else {
    changed |= take_entry(s.club, club, false);
  }
  changed |= take_entry(
      s.section, read_entry(run, empty_line, "Enter your ARRL Section ", kSectionLimit), true);
  return changed;
}

void report_name_dat_not_written(con::Console& c) {
  con::error_beep(c);
  con::new_line(c);
  print_line(c, 5, "NAME.DAT could not be written to disk: the changes are used");
  print_line(c, 5, "in this run only.");
  con::pause(c, 4, true);
}

}  // namespace

void run_station_data(Run& run) {
  create_data_files();
  read_name_dat(run.station);
  for (;;) {
    show_station_data(run);
    if (!con::yes_key(run.console)) return;
    if (change_station_data(run) && !write_name_dat(run.station))
      report_name_dat_not_written(run.console);
  }
}

}  // namespace kestrel
