// Fuzzes the logger's equipment-list printout, which reads EQUIP.DAT: any
// bytes print for every band without a crash, and the file is never changed.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "print/equipment_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::write_input("EQUIP.DAT", data, size);
  fuzz::run_in_scratch(
      [](con::Console& c) {
        kestrel::Run run(c);
        for (int b = 1; b <= kestrel::kBandCount; ++b) run.log.band_in_use[b] = 1;
        run.log.band_mhz[3] = 220;  // the old name of 222 MHz, as a loaded log may leave it
        kestrel::print_equipment_list(run);
        return 0;
      },
      con::Script{});
  if (con::read_file("EQUIP.DAT") != bytes) std::abort();
  return 0;
}
