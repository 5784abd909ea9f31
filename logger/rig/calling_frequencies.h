// The calling frequency of each band, where a band typed at the prompt
// moves the rig when the operator asks for it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rig/transverters.h"

namespace kestrel {

// The band's calling frequency on the air in Hz, 0 for no band.
uint64_t calling_frequency_hz(int band_index);

// The dial frequency that puts the rig on the band's calling frequency:
// through the band's transverter where there is one. Nullopt when the band
// has none or its transverter's IF range cannot reach it.
std::optional<uint64_t> calling_dial_hz(int band_index,
                                        const std::vector<Transverter>& transverters);

}  // namespace kestrel
