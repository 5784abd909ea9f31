// Real readiness of the watched descriptors, polled briefly between the
// script's steps.
#include "harness/live_peers.h"

#include <poll.h>

namespace harness {
namespace {

// Real milliseconds a wait gives the peers before the script goes on.
constexpr int kPeerSliceMs = 20;

}  // namespace

bool LivePeersBackend::watch(int fd, short events) {
  live_.watch(fd, events);
  return con::ScriptedBackend::watch(fd, events);
}

void LivePeersBackend::unwatch(int fd) {
  live_.unwatch(fd);
  con::ScriptedBackend::unwatch(fd);
}

std::vector<con::ReadyPeer> LivePeersBackend::take_ready() {
  std::vector<con::ReadyPeer> taken = con::ScriptedBackend::take_ready();
  for (const con::ReadyPeer& r : live_.take_ready()) taken.push_back(r);
  return taken;
}

std::string LivePeersBackend::read_key(double max_wait) {
  std::vector<pollfd> fds;
  for (const con::ReadyPeer& w : live_.to_poll()) fds.push_back({w.fd, w.events, 0});
  if (!fds.empty() && ::poll(fds.data(), fds.size(), kPeerSliceMs) > 0) {
    for (const pollfd& p : fds) {
      if (p.revents != 0) live_.found_ready(p.fd, p.revents);
    }
    return "";
  }
  return con::ScriptedBackend::read_key(max_wait);
}

}  // namespace harness
