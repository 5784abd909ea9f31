// Fuzzes the logger's reading of BEAM.DAT: any bytes fill at most the beam
// table, every call sign read can be looked up and its box drawn on the
// logging screen without a crash, and the file is never changed.
#include <cstdint>
#include <cstdlib>

#include "aids/beams.h"
#include "data/beam_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::write_input("BEAM.DAT", data, size);
  fuzz::run_in_scratch(
      [](con::Console& c) {
        kestrel::Run run(c);
        kestrel::read_beam_table(run.beams);
        if (run.beams.records.size() > kestrel::kBeamRecordsMax) std::abort();
        for (const kestrel::BeamRecord& record : run.beams.records) {
          kestrel::beam_lookup(run, record.call);
          if (run.aids.beam_box == kestrel::BeamBox::kToDraw) kestrel::draw_beam_box(run);
        }
        return 0;
      },
      con::Script{});
  if (con::read_file("BEAM.DAT") != bytes) std::abort();
  return 0;
}
