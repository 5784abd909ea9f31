// HEADINGS's run state: the Beam table of up to 100 call signs with their
// beam headings as BEAM.DAT holds them, the station call sign and the flags.
#pragma once

#include <array>
#include <string>

namespace headings {

constexpr int kSlots = 100;
constexpr const char* kBeamFile = "BEAM.DAT";
constexpr const char* kBeamBackup = "BEAM.BAK";
constexpr const char* kNameFile = "NAME.DAT";

struct BeamRecord {
  std::string call_sign;
  std::string heading;  // degrees as typed, never checked for a number
};

// Slots 1 to 100; records 1 to count in file order. Slot 0 is not used.
struct BeamTable {
  std::array<BeamRecord, kSlots + 1> slots{};
  int count = 0;
};

struct Headings {
  BeamTable table;
  std::string station_call;      // first item of NAME.DAT, for the printout title
  bool changes_pending = false;  // the table holds changes not yet in the file
  bool sorted = false;           // a sort ran since the last add or call-sign change
  int browse_position = 1;
  // False when BEAM.DAT no longer holds exactly the table's records (an
  // incomplete last record, a failed write): the next write is a whole one.
  bool file_in_step = true;
  // BEAM.DAT held records past the table's: the whole file goes to
  // BEAM.BAK before the first write of the table drops them.
  bool records_past_table = false;
};

}  // namespace headings
