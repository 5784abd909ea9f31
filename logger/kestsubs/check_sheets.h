// The check sheets: every call worked on a band, grouped by the first
// letter of its suffix, one sheet (or more) a band. Everything they print
// comes in as arguments.
#pragma once

#include <span>
#include <string>

#include "console.h"
#include "data/log_tables.h"

namespace kestsubs {

struct CheckSheetLog {
  std::span<const std::string> letters;  // "A" to "Z"
  std::string contest_title;
  std::span<const int> band_in_use;  // indexed by band, index 0 unused
  std::span<const double> band_mhz;  // indexed by band, index 0 unused
  int last_record;                   // the last QSO record
  std::string station_call;
  std::string station_grid;
  std::span<const kestrel::QsoRecord> records;  // the QSO table
};

// The suffix key of a call sign: the letters after its call area digit.
std::string suffix_key(const std::string& call);

void print_check_sheets(con::Console& c, const CheckSheetLog& log);

}  // namespace kestsubs
