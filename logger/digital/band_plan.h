// The band of a QSO from its frequency, by the allocations of the Band
// table.
#pragma once

#include <cstdint>

namespace kestrel {

// The band index (1 to 11) whose allocation holds the frequency, or 0.
int band_index_of_frequency(uint64_t hz);

}  // namespace kestrel
