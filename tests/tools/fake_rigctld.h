// A stand-in for the radio's control daemon in tests: it answers the
// extended protocol's +f, +m and +F on 127.0.0.1 from a thread of its own,
// and can be made slow, nonsensical, short-lived, or killed and restarted.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace harness {

struct FakeRigBehaviour {
  int delay_ms = 0;      // waits this long before each reply
  bool garbage = false;  // answers every request with bytes that are not the protocol
  int close_after = -1;  // closes each connection after this many replies (-1: never)
  uint64_t frequency_hz = 144'200'000;
  std::string mode = "USB";
};

class FakeRigctld {
 public:
  explicit FakeRigctld(FakeRigBehaviour behaviour = {});
  ~FakeRigctld();
  FakeRigctld(const FakeRigctld&) = delete;
  FakeRigctld& operator=(const FakeRigctld&) = delete;

  int port() const { return port_; }
  // Closes the listening socket and every connection, as a killed daemon.
  void kill();
  // Listens again on the same port.
  void restart();
  int replies_sent() const { return replies_sent_; }
  int connections_taken() const { return connections_taken_; }
  uint64_t frequency_hz();

 private:
  void serve();
  std::string answer(const std::string& request);

  FakeRigBehaviour behaviour_;
  std::mutex mutex_;  // the frequency, set by +F and read by the test
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::thread thread_;
  std::atomic<int> replies_sent_{0};
  std::atomic<int> connections_taken_{0};
  std::atomic<bool> listening_{false};
};

// The real daemon with its dummy rig on a free port of 127.0.0.1, stopped
// when this goes. port() is 0 when the daemon is not installed.
class RealRigctld {
 public:
  RealRigctld();
  ~RealRigctld();
  RealRigctld(const RealRigctld&) = delete;
  RealRigctld& operator=(const RealRigctld&) = delete;

  int port() const { return port_; }
  // Kills the daemon (SIGKILL) and waits for its end.
  void kill();
  // Starts it again on the same port; false when it does not listen.
  bool restart();

 private:
  int port_ = 0;
  int pid_ = -1;
};

// A TCP port of 127.0.0.1 that nothing listens on at the moment.
int free_tcp_port();

}  // namespace harness
