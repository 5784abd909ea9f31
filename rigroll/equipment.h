// RIGROLL's run state: the Equipment table of up to 12 band records as
// EQUIP.DAT holds them, the station call sign and the edit flags.
#pragma once

#include <array>
#include <string>

namespace rigroll {

constexpr int kSlots = 12;
constexpr const char* kEquipFile = "EQUIP.DAT";
constexpr const char* kNameFile = "NAME.DAT";

// One band's record, each line with its label: "144 MHz", "TX: ...",
// "RX: ...", "Ant: ...".
struct EquipmentRecord {
  std::string band;
  std::string transmitter;
  std::string receiver;
  std::string antenna;
};

// Slots 1 to 12 hold records 1 to count in file order. Slot 0 is the blank
// record the record screen shows when the table is empty.
struct EquipmentTable {
  std::array<EquipmentRecord, kSlots + 1> slots{};
  int count = 0;
};

struct Rigroll {
  EquipmentTable table;
  std::string station_call;      // first item of NAME.DAT, for the printout
  bool changes_pending = false;  // an edit not yet saved
  // False when EQUIP.DAT no longer holds exactly the table's records (an
  // incomplete last record, a failed write): the next write is a full one.
  bool file_in_step = true;
  int browse_position = 1;
};

}  // namespace rigroll
