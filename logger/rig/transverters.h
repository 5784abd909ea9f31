// Transverters: a band worked through an IF range of the rig's dial, its
// on-air frequency the dial plus the offset of the transverter's oscillator.
// Written "432=28-30:404" (band, IF from and to in MHz, offset in MHz).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

struct Transverter {
  int band_index = 0;  // 1 to 11
  uint64_t if_low_hz = 0;
  uint64_t if_high_hz = 0;
  uint64_t offset_hz = 0;
};

// One transverter as typed; on a bad text, nullopt and `why` says what is wrong.
std::optional<Transverter> parse_transverter(std::string_view text, std::string& why);
// A transverters file: one transverter a line, blank lines and lines
// starting with '#' ignored. On a bad line, nullopt and `why` names it:
// "line 3: ...".
std::optional<std::vector<Transverter>> parse_transverters_file(std::string_view text,
                                                                std::string& why);

// Where the rig is on the air.
struct OnAir {
  int band_index = 0;
  uint64_t frequency_hz = 0;
};

// The band and on-air frequency of a dial frequency. In an IF range, the
// band is the one in use when a transverter of it (or the band itself)
// shares that IF, else the first transverter listed for it; outside every
// IF, the band whose allocation holds the dial. Nullopt when neither: the
// rig is somewhere the log has no band, and nothing changes.
std::optional<OnAir> on_air_of(uint64_t dial_hz, int band_in_use,
                               const std::vector<Transverter>& transverters);

// The transverter of a band, or nullptr when the band is worked direct.
const Transverter* transverter_of(int band_index, const std::vector<Transverter>& transverters);

}  // namespace kestrel
