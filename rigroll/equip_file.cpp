// Reading EQUIP.DAT's items into the Equipment table and the lines it writes.
#include "equip_file.h"

#include <algorithm>

namespace rigroll {
namespace {

// Converts between the flat list of file items and the numbered table slots, four items a record.
// Appending one record and rewriting the table both take their lines from record_lines, so the
// order on disk is the same either way.
constexpr size_t kLinesPerRecord = 4;
const char* const kLabels[kLinesPerRecord] = {"", "TX: ", "RX: ", "Ant: "};

}  // namespace

EquipmentLoad equipment_from_items(const std::vector<std::string>& items) {
  EquipmentLoad load;
  // Rounds up so that a partial last record counts: 9 items give (9 + 3) / 4 = 3 records.
  const size_t records = (items.size() + kLinesPerRecord - 1) / kLinesPerRecord;
  load.more_than_table = records > static_cast<size_t>(kSlots);
  load.table.count = static_cast<int>(std::min(records, static_cast<size_t>(kSlots)));
  for (int n = 1; n <= load.table.count; ++n) {
    std::string lines[kLinesPerRecord];
    for (size_t k = 0; k < kLinesPerRecord; ++k) {
      // Slots count from 1 and items from 0: slot 3's transmitter is item 2 * 4 + 1 = 9.
      size_t at = (n - 1) * kLinesPerRecord + k;
      if (at < items.size()) {
        lines[k] = items[at];
      } else {
        lines[k] = kLabels[k];
        load.incomplete_record = true;
      }
    }
    load.table.slots[n] = {lines[0], lines[1], lines[2], lines[3]};
  }
  return load;
}

std::vector<std::string> record_lines(const EquipmentRecord& record) {
  return {record.band, record.transmitter, record.receiver, record.antenna};
}

std::vector<std::string> table_lines(const EquipmentTable& table) {
  std::vector<std::string> lines;
  for (int n = 1; n <= table.count; ++n) {
    for (std::string& line : record_lines(table.slots[n])) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace rigroll
