// The band of a frequency: the Band table row whose allocation holds it.
#include "digital/band_plan.h"

#include "data/bands.h"

namespace kestrel {

int band_index_of_frequency(uint64_t hz) {
  for (int b = 1; b <= kBandCount; ++b) {
    if (hz >= band_row(b).low_khz * 1000 && hz <= band_row(b).high_khz * 1000) return b;
  }
  return 0;
}

}  // namespace kestrel
