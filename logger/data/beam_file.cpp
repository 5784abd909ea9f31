// Reading BEAM.DAT into the logger's beam table: two items a record (call
// sign, heading), at most as many records as the table holds.
#include "data/beam_file.h"

#include <optional>
#include <vector>

#include "records.h"

namespace kestrel {
namespace {

// Above this next-record index the beam table is released while a long
// count runs.
constexpr int kBeamReleaseRecord = 700;

}  // namespace

void read_beam_table(BeamTable& beams) {
  std::vector<BeamRecord>& records = beams.records;
  records.clear();
  std::optional<std::vector<std::string>> items = con::read_items("BEAM.DAT");
  if (!items) return;
  for (size_t i = 0; i < items->size() && records.size() < kBeamRecordsMax; i += 2) {
    // A hand-edited file may end after a call sign: its heading is empty.
    records.push_back({(*items)[i], i + 1 < items->size() ? (*items)[i + 1] : std::string()});
  }
}

void with_beam_table_released(BeamTable& beams, const LogTables& log,
                              const std::function<void()>& body) {
  const bool release = log.next_record > kBeamReleaseRecord;
  if (release) beams.records.clear();
  body();
  if (release) read_beam_table(beams);
}

}  // namespace kestrel
