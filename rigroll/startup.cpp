// RIGROLL's start: the data files made when missing, the station call sign,
// EQUIP.DAT loaded into the table, and the banner.
#include <optional>

#include "equip_file.h"
#include "records.h"
#include "screens.h"

namespace rigroll {
namespace {

// Prepares the run before the first menu: start_up touches both data files, reads the call sign,
// loads the table and shows the banner until a key comes. Loading only collects its notices,
// because the banner is drawn afterwards and places them below its own text. An empty name file
// gives a blank call sign.
std::string read_station_call() {
  if (con::file_size(kNameFile) <= 0) return "";
  std::optional<std::vector<std::string>> items = con::read_items(kNameFile);
  return items && !items->empty() ? items->front() : "";
}

// What the operator must know about EQUIP.DAT before editing it; one line
// each, shown under the banner.
std::vector<std::string> load_equipment(Rigroll& r, bool file_writable) {
  std::vector<std::string> notices;
  if (!file_writable) notices.push_back("EQUIP.DAT cannot be written here: bands cannot be saved.");
  std::optional<std::vector<std::string>> items = con::read_items(kEquipFile);
  if (!items) {
    notices.push_back("EQUIP.DAT cannot be read: the table starts empty.");
    return notices;
  }
  EquipmentLoad load = equipment_from_items(*items);
  r.table = load.table;
  // Out of step, the next added band rewrites the file instead of being appended. After 6 items,
  // an appended band would become item 7 and be read back as the receiver of record 2.
  r.file_in_step = !load.more_than_table && !load.incomplete_record;
  if (load.more_than_table) {
    notices.push_back("EQUIP.DAT holds more than 12 bands: only the first 12 are used.");
  }
  if (load.incomplete_record) {
    notices.push_back("The last band in EQUIP.DAT is incomplete: its missing lines are empty.");
  }
  return notices;
}

void show_banner(con::Console& c, const std::vector<std::string>& notices) {
  con::locate(c, 10, 1);
  con::tab(c, 13);
  con::print(c, "RIGROLL.EXE ver 3.0", con::End::kLine);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "This program is used to create an equipment file, used by KESTREL",
             con::End::kLine);
  con::tab(c, 22);
  con::print(c, "and other logging programs.", con::End::kLine);
  con::new_line(c);
  con::tab(c, 8);
  con::print(c, "The data is entered in order by frequency band, starting with 50.",
             con::End::kLine);
  con::tab(c, 5);
  con::print(c, "The logging programs are set up for 11 bands, 50 thru 24000 MHz.",
             con::End::kLine);
  con::new_line(c);
  con::new_line(c);
  con::tab(c, 31);
  con::print(c, "Hit a key");
  // At most two notices come, on rows 21 and 22: one about writing and one about loading. More
  // than 12 records means over 48 items, so the 12 kept are then complete.
  int row = 21;
  for (const std::string& notice : notices) {
    con::locate(c, row++, 5);
    con::print(c, notice);
  }
  // Puts the cursor back just behind "Hit a key", which ends in column 39 of row 19.
  con::locate(c, 19, 40);
}

}  // namespace

void start_up(con::Console& c, Rigroll& r) {
  con::colour(c, con::kNormalText);
  con::touch_file(kNameFile);
  // Touched before the load, so that a missing file is there to be read; the result is kept for
  // the notice.
  bool equip_writable = con::touch_file(kEquipFile);
  r.station_call = read_station_call();
  con::clear_screen(c);
  std::vector<std::string> notices = load_equipment(r, equip_writable);
  show_banner(c, notices);
  con::wait_key(c);
}

}  // namespace rigroll
