// The alphabetic order of the Beam table: call signs by their part from the
// digit on (QC3AA before QB3CD), by a halving-gap exchange sort.
#pragma once

#include <string>

#include "beam_table.h"

namespace headings {

// The call sign from its digit on when its second or else its third
// character is a digit; otherwise the whole call sign.
std::string sort_key(const std::string& call_sign);

// Puts records 1 to count in key order, equal keys kept as they stand.
// True when a record moved.
bool sort_table(BeamTable& table);

}  // namespace headings
