// Reading BEAM.DAT's items into the Beam table and the lines it writes.
#include "beam_file.h"

#include <algorithm>

namespace headings {

// Converts between the flat item list of BEAM.DAT and the table: items pair up as call sign and
// heading on reading, and the line builders give them back in that same order.
BeamLoad beam_from_items(const std::vector<std::string>& items) {
  BeamLoad load;
  // Rounds up so a lone call sign still counts: 5 items make 3 records.
  const size_t records = (items.size() + 1) / 2;
  load.more_than_table = records > static_cast<size_t>(kSlots);
  // With 201 items the half record is the 101st, which is left out anyway.
  load.incomplete_record = items.size() % 2 != 0 && !load.more_than_table;
  load.table.count = static_cast<int>(std::min(records, static_cast<size_t>(kSlots)));
  for (int n = 1; n <= load.table.count; ++n) {
    const size_t at = static_cast<size_t>(n - 1) * 2;
    BeamRecord& record = load.table.slots[n];
    record.call_sign = items[at];
    if (at + 1 < items.size()) record.heading = items[at + 1];
  }
  return load;
}

std::vector<std::string> record_lines(const BeamRecord& record) {
  return {record.call_sign, record.heading};
}

std::vector<std::string> table_lines(const BeamTable& table) {
  std::vector<std::string> lines;
  for (int n = 1; n <= table.count; ++n) {
    lines.push_back(table.slots[n].call_sign);
    lines.push_back(table.slots[n].heading);
  }
  return lines;
}

}  // namespace headings
