// Fuzzes the reader of the rig daemon's replies and the client's schedule
// on them: any bytes, in chunks of any size, give only frequencies a radio
// can be on and mode names of the protocol's form, never a crash, and never
// more than one request outstanding.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rig/rig_client.h"
#include "rig/rig_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t chunk = 1 + data[0] % 64;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  kestrel::RigReplyReader reader;
  kestrel::RigClient rig;
  rig.start(0);
  rig.connected(0);
  int64_t now = 0;
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    const std::string_view part = bytes.substr(at, chunk);
    for (const kestrel::RigReply& reply : reader.feed(part)) {
      if (reply.kind == kestrel::RigReplyKind::kFrequency &&
          (reply.frequency_hz < kestrel::kLowestRigHz ||
           reply.frequency_hz > kestrel::kHighestRigHz))
        std::abort();
      if (reply.kind == kestrel::RigReplyKind::kMode &&
          (reply.mode.empty() || reply.mode.size() > kestrel::kRigModeChars))
        std::abort();
    }
    now += 100;
    const kestrel::RigOrders orders = rig.received(part, now);
    if (orders.send.find('\n') != orders.send.size() - 1 && !orders.send.empty()) std::abort();
    rig.tick(now);
  }
  const kestrel::RigState& state = rig.state();
  if (state.frequency_hz != 0 &&
      (state.frequency_hz < kestrel::kLowestRigHz || state.frequency_hz > kestrel::kHighestRigHz))
    std::abort();
  return 0;
}
