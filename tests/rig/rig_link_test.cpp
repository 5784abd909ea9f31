// The client on real sockets: against the real daemon with its dummy rig,
// and against a fake one that is killed, restarted, slow or talks nonsense.
// Each test drives the link from one poll loop, as the key wait will.
#include "rig/rig_link.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <functional>

#include "tools/fake_rigctld.h"

namespace {

using kestrel::RigHearing;

int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Quick pauses, so a test sees several losses and reconnects in a second.
kestrel::RigTiming quick_timing() {
  return {.poll_every_ms = 50,
          .reply_within_ms = 300,
          .connect_within_ms = 300,
          .first_pause_ms = 20,
          .longest_pause_ms = 80};
}

// Runs the link's wait until `done` holds; false when it does not within
// `limit_ms` (a guard against a hang, not a measure of speed).
bool drive_until(kestrel::RigLink& link, const std::function<bool()>& done,
                 int64_t limit_ms = 5'000) {
  const int64_t give_up = now_ms() + limit_ms;
  while (!done()) {
    const int64_t now = now_ms();
    if (now >= give_up) return false;
    const int64_t wake = std::min(link.next_wake_ms(), give_up);
    pollfd watched{link.fd(), link.poll_events(), 0};
    const int timeout = static_cast<int>(std::max<int64_t>(0, wake - now));
    ::poll(&watched, link.fd() >= 0 ? 1 : 0, timeout);
    link.on_ready(link.fd() >= 0 ? watched.revents : 0, now_ms());
  }
  return true;
}

bool heard_at(kestrel::RigLink& link, uint64_t hz) {
  return link.state().hearing == RigHearing::kHeard && link.state().frequency_hz == hz &&
         !link.state().mode.empty();
}

TEST(RigLink, RealDaemonIsReadSetLostAndFoundAgain) {
  harness::RealRigctld daemon;
  if (daemon.port() == 0) GTEST_SKIP() << "rigctld is not installed (Debian: libhamlib-utils)";
  kestrel::RigLink link("127.0.0.1", daemon.port(), quick_timing());
  link.start(now_ms());
  ASSERT_TRUE(drive_until(link, [&] { return !link.state().mode.empty(); }));
  EXPECT_EQ(link.state().hearing, RigHearing::kHeard);
  link.set_frequency(432'100'000, now_ms());
  ASSERT_TRUE(drive_until(link, [&] { return heard_at(link, 432'100'000); }));

  daemon.kill();
  ASSERT_TRUE(drive_until(link, [&] { return link.state().hearing == RigHearing::kLost; }));
  const int64_t lost_since = link.state().since_ms;
  ASSERT_TRUE(daemon.restart());
  ASSERT_TRUE(drive_until(link, [&] { return link.state().hearing == RigHearing::kHeard; }));
  EXPECT_GE(link.state().since_ms, lost_since);
  EXPECT_EQ(link.dropped_replies(), 0) << "the real daemon speaks nothing but the protocol";
}

TEST(RigLink, NoDaemonIsALossWithItsReason) {
  const int port = harness::free_tcp_port();
  kestrel::RigLink link("127.0.0.1", port, quick_timing());
  link.start(now_ms());
  ASSERT_TRUE(drive_until(link, [&] { return link.state().hearing == RigHearing::kLost; }));
  EXPECT_EQ(link.lost_reason(), "Connection refused");
  kestrel::RigLink nowhere("127.0.0.1", 0, quick_timing());
  nowhere.start(now_ms());
  EXPECT_EQ(nowhere.lost_reason(), "not an address and port");
}

TEST(RigLink, FakeDaemonKilledClosingOrTalkingNonsenseIsLostAndFoundAgain) {
  harness::FakeRigctld daemon({.close_after = 5, .frequency_hz = 50'125'000, .mode = "CW"});
  kestrel::RigLink link("127.0.0.1", daemon.port(), quick_timing());
  link.start(now_ms());
  ASSERT_TRUE(drive_until(link, [&] { return heard_at(link, 50'125'000); }));
  EXPECT_EQ(link.state().mode, "CW");
  ASSERT_TRUE(drive_until(link, [&] { return daemon.connections_taken() >= 3; }))
      << "a daemon that hangs up is connected to again";

  daemon.kill();
  ASSERT_TRUE(drive_until(link, [&] { return link.state().hearing == RigHearing::kLost; }));
  daemon.restart();
  ASSERT_TRUE(drive_until(link, [&] { return link.state().hearing == RigHearing::kHeard; }));

  harness::FakeRigctld nonsense({.garbage = true});
  kestrel::RigLink confused("127.0.0.1", nonsense.port(), quick_timing());
  confused.start(now_ms());
  ASSERT_TRUE(drive_until(confused, [&] { return confused.dropped_replies() >= 4; }));
  EXPECT_NE(confused.state().hearing, RigHearing::kHeard);
  ASSERT_TRUE(drive_until(confused, [&] { return !confused.lost_reason().empty(); }));
  EXPECT_EQ(confused.lost_reason(), "no answer in time");
  EXPECT_EQ(confused.state().frequency_hz, 0u);
}

TEST(RigLink, SlowDaemonIsHeardAndNoQuestionWaitsForIt) {
  harness::FakeRigctld daemon({.delay_ms = 200});
  kestrel::RigLink link("127.0.0.1", daemon.port(), quick_timing());
  link.start(now_ms());
  ASSERT_TRUE(drive_until(link, [&] { return heard_at(link, 144'200'000); }));
  EXPECT_EQ(link.state().mode, "USB");
  // Each wake of the loop returns at once however slow the daemon is: the
  // replies come in their own time.
  const int before = daemon.replies_sent();
  ASSERT_TRUE(drive_until(link, [&] { return daemon.replies_sent() >= before + 2; }));
  EXPECT_EQ(link.state().hearing, RigHearing::kHeard);
}

}  // namespace
