// The rig as the logging screen sees it.
#include "rig/rig_status.h"

#include <cstdio>

namespace kestrel {
namespace {

// Turns the rig's state into a band to follow and a line of text, keeping no state of its own.
// Both rest on on_air_of(), which maps the dial through the transverters; the hearing state and a
// zero frequency are dealt with before it is asked.
constexpr int64_t kMsPerDay = 86'400'000;

// hh:mm of a moment in ms since 1970 UTC.
std::string clock_hhmm_of(int64_t ms) {
  // The second % brings moments before 1970 into the day: -60'000 becomes 86'340'000, which is
  // 23:59.
  const int64_t of_day = ((ms % kMsPerDay) + kMsPerDay) % kMsPerDay;
  const int minutes = static_cast<int>(of_day / 60'000);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

}  // namespace

std::optional<OnAir> rig_on_air(const RigState& rig, int band_in_use,
                                const std::vector<Transverter>& transverters) {
  if (rig.hearing != RigHearing::kHeard || rig.frequency_hz == 0) return std::nullopt;
  return on_air_of(rig.frequency_hz, band_in_use, transverters);
}

std::optional<int> band_the_rig_moved_to(const RigState& rig, int band_in_use, int followed_band,
                                         const std::vector<Transverter>& transverters) {
  const std::optional<OnAir> on_air = rig_on_air(rig, band_in_use, transverters);
  // The comparison is with followed_band, not band_in_use, so a screen on another band than the
  // rig is not pulled back while the rig stays. The caller must keep the returned band as the next
  // followed_band, or the same move is reported again.
  if (!on_air || on_air->band_index == followed_band) return std::nullopt;
  return on_air->band_index;
}

std::string rig_mhz_text(uint64_t hz) {
  char text[32];
  // Digits below 100 Hz are cut off, not rounded: 144'200'090 gives "144.2000".
  std::snprintf(text, sizeof text, "%llu.%04llu", static_cast<unsigned long long>(hz / 1'000'000),
                static_cast<unsigned long long>(hz % 1'000'000 / 100));
  return text;
}

std::string rig_line_text(const RigState& rig, int band_in_use,
                          const std::vector<Transverter>& transverters) {
  switch (rig.hearing) {
    case RigHearing::kNotYet:
      return "";
    case RigHearing::kLost:
      return "Rig lost since " + clock_hhmm_of(rig.since_ms);
    case RigHearing::kHeard:
      break;
  }
  if (rig.frequency_hz == 0) return "";
  // on_air_of() is asked directly so that a dial on no band still shows its own frequency.
  const std::optional<OnAir> on_air = on_air_of(rig.frequency_hz, band_in_use, transverters);
  const std::string mhz = rig_mhz_text(on_air ? on_air->frequency_hz : rig.frequency_hz);
  return rig.mode.empty() ? mhz : mhz + " " + rig.mode;
}

}  // namespace kestrel
