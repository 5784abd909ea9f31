// Fuzzes the transverters file: any bytes are taken or refused with a
// reason, and every transverter taken puts its IF range on its band.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "digital/band_plan.h"
#include "rig/calling_frequencies.h"
#include "rig/transverters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto list = kestrel::parse_transverters_file(text, why);
  if (!list) {
    if (why.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  for (const kestrel::Transverter& t : *list) {
    if (t.if_low_hz >= t.if_high_hz ||
        kestrel::band_index_of_frequency(t.if_high_hz + t.offset_hz) != t.band_index)
      std::abort();
    const auto on_air = kestrel::on_air_of(t.if_low_hz, t.band_index, *list);
    if (!on_air || on_air->band_index != t.band_index) std::abort();
    kestrel::calling_dial_hz(t.band_index, *list);
  }
  return 0;
}
