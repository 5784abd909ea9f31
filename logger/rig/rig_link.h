// The rig client on a real connection: the key wait hands it what poll saw
// on its socket and the time, and asks it which events to watch and when to
// wake it. Nothing here ever waits.
#pragma once

#include <cstdint>
#include <string>

#include "rig/rig_client.h"
#include "stream_connection.h"

namespace kestrel {

class RigLink {
 public:
  RigLink(std::string address, int port, RigTiming timing = {})
      : address_(std::move(address)), port_(port), client_(timing) {}

  void start(int64_t now_ms);
  // For poll(): the socket (-1 while there is none) and its events.
  int fd() const { return stream_.fd(); }
  short poll_events() const { return stream_.poll_events(); }
  // What poll saw on the socket (0 when the wait ended for another reason).
  void on_ready(short revents, int64_t now_ms);
  int64_t next_wake_ms() const { return client_.next_wake_ms(); }
  // Moves the rig to the dial frequency at the next free moment.
  void set_frequency(uint64_t hz, int64_t now_ms);

  const RigState& state() const { return client_.state(); }
  int dropped_replies() const { return client_.dropped_replies(); }
  // Why the rig was last lost ("Connection refused", "no answer in time"),
  // for the status line.
  const std::string& lost_reason() const { return lost_reason_; }

 private:
  void carry_out(const RigOrders& orders, int64_t now_ms);

  std::string address_;
  int port_;
  RigClient client_;
  con::StreamConnection stream_;
  std::string lost_reason_;
};

}  // namespace kestrel
