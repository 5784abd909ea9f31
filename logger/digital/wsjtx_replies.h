// The messages the logger sends back to WSJT-X: a call's colours in its
// band-activity window, and the grid a rover now operates from. WSJT-X acts
// on them only with "Accept UDP requests" ticked in its settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

constexpr uint32_t kWsjtxLocation = 11;
constexpr uint32_t kWsjtxHighlightCallsign = 13;

// A colour of 8 bits a component, as colours are written down (#C00000).
struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct ColourPair {
  Rgb background;
  Rgb foreground;
  bool operator==(const ColourPair&) const = default;
};

// HighlightCallsign: WSJT-X colours every new decode holding the call as a
// whole word; without colours the call's highlight is cleared.
std::string highlight_datagram(std::string_view id, std::string_view call,
                               std::optional<ColourPair> colours);
// Location: WSJT-X uses the grid as its own for the rest of its session.
std::string location_datagram(std::string_view id, std::string_view grid);

}  // namespace kestrel
