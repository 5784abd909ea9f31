// What the logger makes of what it hears from the rig: where it is on the
// air, the band the logging screen is to follow, and the rig's line of the
// logging screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rig/rig_client.h"
#include "rig/transverters.h"

namespace kestrel {

// The rig's band and on-air frequency while it answers; nullopt while it
// does not, or while its dial is where the log has no band.
std::optional<OnAir> rig_on_air(const RigState& rig, int band_in_use,
                                const std::vector<Transverter>& transverters);

// The rig's band when it has moved into another band than the one it was
// on when last followed (`followed_band`, 0 before the first): the logging
// screen is to take it up. Nullopt while it stays, is not heard, or is on
// no band of the log.
std::optional<int> band_the_rig_moved_to(const RigState& rig, int band_in_use, int followed_band,
                                         const std::vector<Transverter>& transverters);

// The on-air frequency in MHz to the 100 Hz: "144.2000".
std::string rig_mhz_text(uint64_t hz);

// The rig's line: "144.2000 USB" while it answers (the on-air frequency,
// or the dial's where the log has no band), "Rig lost since 06:12" when
// it has gone (the clock time, UTC, of the loss), "" before its first
// answer.
std::string rig_line_text(const RigState& rig, int band_in_use,
                          const std::vector<Transverter>& transverters);

}  // namespace kestrel
