// A stand-in for WSJT-X's band activity in tests: its Status and Decode
// messages, and a socket of its own that receives what the logger sends
// back (highlights and the rover's grid), told as one line of text each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

struct WsjtxStatusSent {
  std::string id = "WSJT-X";
  uint64_t dial_frequency_hz = 144'174'000;
  std::string mode = "FT8";
  std::string de_call = "QB5ABC";
  std::string de_grid = "FN31";
  uint8_t special_operation_mode = 1;  // NA VHF contest
  uint32_t tr_period_seconds = 15;
  // The fields sent after the Id, up to all 21; an older sender stops early.
  int fields = 21;
};

struct WsjtxDecodeSent {
  std::string id = "WSJT-X";
  std::string message = "CQ Q1AW FN20";
  uint32_t time_ms = 66'615'000;  // 18:30:15
  int32_t snr = -12;
  std::string mode = "~";  // FT8
  bool is_new = true;
  bool off_air = false;
  bool with_flags = true;  // older senders stop after the message
};

std::string wsjtx_status(const WsjtxStatusSent& status);
std::string wsjtx_decode(const WsjtxDecodeSent& decode);

// What a reply says: "highlight Q1AW #B00000 #FFFFFF last", "clear Q1AW",
// "location FN43"; "?" for a datagram that is none of these.
std::string reply_text(const std::string& datagram);

// A UDP socket on 127.0.0.1 at a free port: WSJT-X's datagrams go out from
// it, so the logger's replies come back to it.
class WsjtxPeer {
 public:
  WsjtxPeer();
  ~WsjtxPeer();
  WsjtxPeer(const WsjtxPeer&) = delete;
  WsjtxPeer& operator=(const WsjtxPeer&) = delete;
  int port() const { return port_; }
  bool send(const std::string& address, int port, const std::string& datagram);
  // The datagrams that arrive until `ms` pass without one.
  std::vector<std::string> replies(int ms);

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace harness
