// BEAM.DAT: two quoted lines a record (call sign, heading), read into the
// Beam table as far as it goes, appended a record at a time, rewritten whole.
#pragma once

#include <string>
#include <vector>

#include "beam_table.h"

namespace headings {

struct BeamLoad {
  BeamTable table;
  bool more_than_table = false;    // records past the 100th were left out
  bool incomplete_record = false;  // the last record has no heading line
};

// The table a file's items give; a last record without its heading keeps
// its call sign with an empty heading.
BeamLoad beam_from_items(const std::vector<std::string>& items);

std::vector<std::string> record_lines(const BeamRecord& record);
std::vector<std::string> table_lines(const BeamTable& table);

}  // namespace headings
