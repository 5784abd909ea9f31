// The descriptors a program has the key wait watch beside the keyboard, and
// those found ready and not yet taken: these rest, not polled again, until
// the program takes them, so one left unread cannot keep a wait spinning.
#pragma once

#include <vector>

#include "console.h"

namespace con {

class PeerWatch {
 public:
  // Watches `fd` for `events`; watching it again changes the events.
  void watch(int fd, short events);
  void unwatch(int fd);
  // The events `fd` is watched for; 0 when it is not watched.
  short events_of(int fd) const;
  // Notes `fd` ready with `events` (poll's revents).
  void found_ready(int fd, short events);
  // The watched descriptors to poll now (those not resting), with their events.
  std::vector<ReadyPeer> to_poll() const;
  std::vector<ReadyPeer> take_ready();

 private:
  std::vector<ReadyPeer> watched_;
  std::vector<ReadyPeer> ready_;
};

}  // namespace con
