// The logger's copy of BEAM.DAT: call signs with the antenna heading.
#pragma once

#include <string>
#include <vector>

namespace kestrel {

constexpr int kBeamRecordsMax = 101;

struct BeamRecord {
  std::string call;
  std::string heading;
};

struct BeamTable {
  std::vector<BeamRecord> records;  // at most kBeamRecordsMax
};

}  // namespace kestrel
