// Rig mode names as the control daemon gives them ("USB", "PKTUSB", "CWR").
#include "rig/cabrillo_modes.h"

namespace kestrel {

std::string cabrillo_mode_of(std::string_view rig_mode) {
  static constexpr struct {
    std::string_view rig_mode, cabrillo;
  } kModes[] = {
      {"USB", "PH"}, {"LSB", "PH"}, {"AM", "PH"},  {"CW", "CW"},   {"CWR", "CW"},
      {"FM", "FM"},  {"FMN", "FM"}, {"WFM", "FM"}, {"RTTY", "DG"}, {"RTTYR", "DG"},
  };
  for (const auto& mode : kModes) {
    if (mode.rig_mode == rig_mode) return std::string(mode.cabrillo);
  }
  // The packet and data modes: PKTUSB, PKTLSB, PKTFM, PKTAM ...
  if (rig_mode.substr(0, 3) == "PKT" || rig_mode.find("DATA") != std::string_view::npos)
    return "DG";
  return "";
}

std::string category_mode_of(const std::vector<std::string>& cabrillo_modes) {
  if (cabrillo_modes.empty()) return "";
  for (const std::string& mode : cabrillo_modes) {
    if (mode != cabrillo_modes.front()) return "MIXED";
  }
  const std::string& mode = cabrillo_modes.front();
  if (mode == "PH") return "SSB";
  if (mode == "DG") return "DIGI";
  return mode;
}

}  // namespace kestrel
