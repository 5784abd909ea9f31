// The cost of asking the rig: one round of questions (frequency, then mode)
// in the client alone, one on loopback sockets against a fake daemon that
// answers at once, and a wake of the key wait with nothing on the socket.
#include <benchmark/benchmark.h>
#include <poll.h>

#include <chrono>

#include "rig/rig_client.h"
#include "rig/rig_link.h"
#include "tools/fake_rigctld.h"

namespace {

const char* kFrequency = "get_freq:\nFrequency: 432100000\nRPRT 0\n";
const char* kMode = "get_mode:\nMode: USB\nPassband: 2400\nRPRT 0\n";

int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void BM_RigRoundInTheClient(benchmark::State& state) {
  kestrel::RigClient rig;
  rig.start(0);
  rig.connected(0);
  int64_t now = 0;
  rig.received(kFrequency, now);
  rig.received(kMode, now);
  for (auto _ : state) {
    now += 500;
    benchmark::DoNotOptimize(rig.tick(now));
    benchmark::DoNotOptimize(rig.received(kFrequency, now));
    benchmark::DoNotOptimize(rig.received(kMode, now));
  }
}
BENCHMARK(BM_RigRoundInTheClient);

void wait_once(kestrel::RigLink& link, int timeout_ms) {
  pollfd watched{link.fd(), link.poll_events(), 0};
  ::poll(&watched, link.fd() >= 0 ? 1 : 0, timeout_ms);
  link.on_ready(link.fd() >= 0 ? watched.revents : 0, now_ms());
}

void BM_RigRoundOnLoopback(benchmark::State& state) {
  harness::FakeRigctld daemon;
  kestrel::RigLink link("127.0.0.1", daemon.port(), {.poll_every_ms = 0});
  link.start(now_ms());
  while (link.state().mode.empty()) wait_once(link, 100);
  for (auto _ : state) {
    const int before = daemon.replies_sent();
    while (daemon.replies_sent() < before + 2) wait_once(link, 100);
  }
}
BENCHMARK(BM_RigRoundOnLoopback)->Unit(benchmark::kMicrosecond);

// Against the real daemon with its dummy rig: each round moves the rig
// (+F) and reads the move back (+f, +m).
void BM_RigMoveAndRoundAgainstTheDaemon(benchmark::State& state) {
  harness::RealRigctld daemon;
  if (daemon.port() == 0) return state.SkipWithError("rigctld is not installed");
  kestrel::RigLink link("127.0.0.1", daemon.port(), {.poll_every_ms = 0});
  link.start(now_ms());
  while (link.state().mode.empty()) wait_once(link, 100);
  uint64_t hz = 144'200'000;
  for (auto _ : state) {
    hz = hz == 144'200'000 ? 432'100'000 : 144'200'000;
    link.set_frequency(hz, now_ms());
    while (link.state().frequency_hz != hz) wait_once(link, 100);
  }
}
BENCHMARK(BM_RigMoveAndRoundAgainstTheDaemon)->Unit(benchmark::kMicrosecond);

void BM_RigWakeWithNothingWaiting(benchmark::State& state) {
  harness::FakeRigctld daemon;
  kestrel::RigLink link("127.0.0.1", daemon.port());
  link.start(now_ms());
  while (link.state().mode.empty()) wait_once(link, 100);
  for (auto _ : state) link.on_ready(0, now_ms());
}
BENCHMARK(BM_RigWakeWithNothingWaiting);

}  // namespace
