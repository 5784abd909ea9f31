// The calling frequency of a band, from the Band table, on the rig's dial.
#include "rig/calling_frequencies.h"

#include "data/log_tables.h"

namespace kestrel {

uint64_t calling_frequency_hz(int band_index) {
  if (band_index < 1 || band_index > kBandCount) return 0;
  return band_row(band_index).calling_khz * 1000;
}

std::optional<uint64_t> calling_dial_hz(int band_index,
                                        const std::vector<Transverter>& transverters) {
  const uint64_t on_air = calling_frequency_hz(band_index);
  if (on_air == 0) return std::nullopt;
  const Transverter* t = transverter_of(band_index, transverters);
  if (t == nullptr) return on_air;
  if (on_air < t->offset_hz) return std::nullopt;
  const uint64_t dial = on_air - t->offset_hz;
  if (dial < t->if_low_hz || dial > t->if_high_hz) return std::nullopt;
  return dial;
}

}  // namespace kestrel
