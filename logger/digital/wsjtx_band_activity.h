// What WSJT-X tells of the band while it runs: its Status (the dial
// frequency, the mode, its contest mode) and each message it decodes. A
// sender that stops early, as older ones do, gives the fields it has; a
// field cut short drops the datagram.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

constexpr uint32_t kWsjtxStatus = 1;
constexpr uint32_t kWsjtxDecode = 2;
// The special operating activity of WSJT-X's settings that puts the grid
// and an "R" into contest messages; the same number in every build.
constexpr uint8_t kWsjtxNaVhfContest = 1;

struct WsjtxStatus {
  std::string id;
  uint64_t dial_frequency_hz = 0;
  std::string mode;  // "FT8", "FT4", ...
  std::string dx_call;
  std::string report;
  std::string tx_mode;
  bool tx_enabled = false;
  bool transmitting = false;
  bool decoding = false;
  uint32_t rx_df = 0;
  uint32_t tx_df = 0;
  std::string de_call;
  std::string de_grid;
  std::string dx_grid;
  bool tx_watchdog = false;
  std::string sub_mode;
  bool fast_mode = false;
  // Empty when the sender stops before it: then nothing is known of it.
  std::optional<uint8_t> special_operation_mode;
  uint32_t frequency_tolerance = 0;
  uint32_t tr_period_seconds = 0;  // 0 when not sent
  std::string configuration_name;
  std::string tx_message;
};

struct WsjtxDecode {
  std::string id;
  bool is_new = true;  // false for a decode sent again (a replay)
  // Milliseconds since 0000 UTC; empty for a null or impossible time.
  std::optional<uint32_t> time_ms;
  int32_t snr = 0;  // dB
  double delta_time = 0;
  uint32_t delta_frequency_hz = 0;
  std::string mode;  // one symbol: "~" FT8, "+" FT4, "&" MSK144
  std::string message;
  bool low_confidence = false;
  bool off_air = false;
};

std::optional<WsjtxStatus> decode_wsjtx_status(std::string_view datagram);
std::optional<WsjtxDecode> decode_wsjtx_decode(std::string_view datagram);

}  // namespace kestrel
