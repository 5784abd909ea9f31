// "2 - Add Bands": the band screen with the bands still to enter and those
// on disk, then the band's transmitter, receiver and antenna; each record
// goes to disk before the next is asked for.
#include <array>

#include "entries.h"
#include "saving.h"
#include "screens.h"

namespace rigroll {
namespace {

constexpr std::array<int, 11> kBandList = {50,   144,  222,  432,   903,  1296,
                                           2304, 3456, 5760, 10368, 24000};

void band_screen(con::Console& c, const EquipmentTable& table, int record) {
  con::new_line(c);
  con::print(c, "Freq bands are:");
  for (int band = record; band <= static_cast<int>(kBandList.size()); ++band) {
    // The whole list is wider than the screen: a band that would be cut
    // at the right edge starts the next line instead.
    const std::string item = con::numeric_text(kBandList[band - 1]) + " ";
    if (c.screen.col + static_cast<int>(item.size()) - 1 > con::kCols) con::new_line(c);
    con::print(c, item + " ");
  }
  con::new_line(c);
  con::new_line(c);
  for (int n = 1; n < record; ++n) con::print(c, table.slots[n].band + " on disk", con::End::kLine);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "            Hit [ Enter ] to quit", con::End::kLine);
  con::new_line(c);
}

// The band as typed and upper-cased, without " MHz"; empty to quit.
std::string band_entry(con::Console& c, const EquipmentTable& table, int record) {
  for (;;) {
    band_screen(c, table, record);
    for (;;) {
      std::string band = con::upper_case(con::read_line(c, "Enter Band (#####) "));
      if (band.size() > kBandLength) {
        band_length_message(c);
        break;
      }
      if (!refused_for_quotes(c, band)) return band;
    }
  }
}

std::string equipment_entry(con::Console& c, const std::string& question) {
  for (;;) {
    con::print(c, question, con::End::kLine);
    std::string text = con::read_line(c, "");
    if (!refused_for_quotes(c, text)) return text;
  }
}

void refuse_full_table(con::Console& c) {
  con::editor_beep(c);
  con::tab(c, 5);
  con::print(c, "The table is full: no more than 12 bands.", con::End::kLine);
  two_second_pause(c);
}

}  // namespace

void add_bands(con::Console& c, Rigroll& r) {
  EquipmentTable& table = r.table;
  for (;;) {
    con::clear_screen(c);
    con::new_line(c);
    if (table.count >= kSlots) return refuse_full_table(c);
    const int record = ++table.count;
    std::string band = band_entry(c, table, record);
    if (band.empty()) {
      --table.count;
      return;
    }
    EquipmentRecord& added = table.slots[record];
    added.band = band + " MHz";
    added.transmitter = "TX: " + equipment_entry(c, "Enter " + added.band + " Transmitter ");
    added.receiver = "RX: " + equipment_entry(c, "Enter " + added.band + " Receiver ");
    added.antenna = "Ant: " + equipment_entry(c, "Enter " + added.band + " Antenna ");
    if (!store_new_record(c, r)) {
      table.slots[record] = {};
      --table.count;
      return;
    }
  }
}

}  // namespace rigroll
