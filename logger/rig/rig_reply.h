// The replies of a radio's control daemon in its extended protocol: a
// command line ("get_freq:"), "Key: value" lines, and "RPRT n" at the end.
// The reader is fed the bytes as they arrive, in chunks of any size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// The longest line taken; a longer one is not the protocol.
constexpr size_t kRigLineBytes = 256;
// The most lines one reply holds, its command and RPRT lines included.
constexpr size_t kRigReplyLines = 16;
// The frequencies a radio can be on; anything outside is nonsense.
constexpr uint64_t kLowestRigHz = 30'000;
constexpr uint64_t kHighestRigHz = 300'000'000'000;
// The longest mode name taken ("PKTUSB", "ECSSLSB").
constexpr size_t kRigModeChars = 12;

enum class RigReplyKind { kFrequency, kMode, kFrequencySet };

struct RigReply {
  RigReplyKind kind = RigReplyKind::kFrequency;
  uint64_t frequency_hz = 0;  // kFrequency: the rig's dial frequency
  std::string mode;           // kMode: "USB", "CW", "PKTUSB" ...
};

class RigReplyReader {
 public:
  // The whole replies the bytes complete; what is not the protocol (a line
  // out of place, an endless line, a negative RPRT, a frequency no radio is
  // on, a reply too long) is dropped and counted.
  std::vector<RigReply> feed(std::string_view bytes);
  int dropped() const { return dropped_; }
  // Forgets a reply in the middle, as when the connection is made again.
  void reset();

 private:
  void take_line(std::string_view line, std::vector<RigReply>& replies);
  void end_reply(std::string_view rprt, std::vector<RigReply>& replies);
  void drop();

  std::string line_;
  bool skipping_line_ = false;  // the rest of a line that passed the bound
  std::string command_;         // of the reply being read; "" between replies
  std::vector<std::pair<std::string, std::string>> fields_;
  int dropped_ = 0;
};

}  // namespace kestrel
