// The scripted backend with its peers on real sockets: the descriptors a
// program watches are polled for real, a few milliseconds at a time, before
// each scripted step, so a test drives the program's keys and clock by its
// script while a real daemon answers on 127.0.0.1.
#pragma once

#include <vector>

#include "peer_watch.h"
#include "scripted/scripted_backend.h"

namespace harness {

class LivePeersBackend : public con::ScriptedBackend {
 public:
  using con::ScriptedBackend::ScriptedBackend;
  bool watch(int fd, short events) override;
  void unwatch(int fd) override;
  std::vector<con::ReadyPeer> take_ready() override;
  // A peer found ready ends the wait at once; else the script goes on.
  std::string read_key(double max_wait) override;

 private:
  con::PeerWatch live_;
};

}  // namespace harness
