// EQUIP.DAT: four quoted lines a band record, read into the table as far as
// it goes, appended one record at a time and rewritten whole.
#pragma once

#include <string>
#include <vector>

#include "equipment.h"

namespace rigroll {

struct EquipmentLoad {
  EquipmentTable table;
  bool more_than_table = false;    // records past the 12th were left out
  bool incomplete_record = false;  // the last record kept lacks lines
};

// The table a file's items give. A last record short of lines keeps what it
// has, its missing lines taken as the bare labels.
EquipmentLoad equipment_from_items(const std::vector<std::string>& items);

std::vector<std::string> record_lines(const EquipmentRecord& record);
std::vector<std::string> table_lines(const EquipmentTable& table);

}  // namespace rigroll
