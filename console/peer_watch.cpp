// The watched descriptors of the key wait and their readiness.
#include "peer_watch.h"

#include <algorithm>

namespace con {

// Tracks descriptors in two lists matched by number. found_ready adds to the ready list, to_poll
// leaves out what is on it, and take_ready empties it, which lets those descriptors be polled
// again. Watching first removes old entries, so a descriptor is watched once and its earlier
// readiness is forgotten.
void PeerWatch::watch(int fd, short events) {
  unwatch(fd);
  watched_.push_back({fd, events});
}

void PeerWatch::unwatch(int fd) {
  std::erase_if(watched_, [&](const ReadyPeer& w) { return w.fd == fd; });
  std::erase_if(ready_, [&](const ReadyPeer& r) { return r.fd == fd; });
}

short PeerWatch::events_of(int fd) const {
  for (const ReadyPeer& w : watched_) {
    if (w.fd == fd) return w.events;
  }
  return 0;
}

void PeerWatch::found_ready(int fd, short events) {
  ready_.push_back({fd, events});
}

std::vector<ReadyPeer> PeerWatch::to_poll() const {
  std::vector<ReadyPeer> polled;
  for (const ReadyPeer& w : watched_) {
    const bool resting =
        std::any_of(ready_.begin(), ready_.end(), [&](const ReadyPeer& r) { return r.fd == w.fd; });
    if (!resting) polled.push_back(w);
  }
  return polled;
}

std::vector<ReadyPeer> PeerWatch::take_ready() {
  std::vector<ReadyPeer> taken;
  taken.swap(ready_);
  return taken;
}

}  // namespace con
