// The one wait for every peer: descriptors watched beside the keyboard and
// a moment to be woken at, handed to the program between two keys, on the
// scripted console and on a real terminal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <vector>

#include "console.h"
#include "scripted/scripted_backend.h"
#include "terminal/ncurses_backend.h"

namespace {

constexpr double kStart = 740'000'000;  // a whole second of the fake clock

// What peers_woke was called with, and the clock then.
struct Woken {
  std::vector<con::ReadyPeer> ready;
  bool woken;
  double at;
};

TEST(PeerWait, AReadyPeerIsHandedOverBeforeTheNextKeyAndOnlyWhenWatched) {
  con::Script script;
  script.idle(0.25).ready(7, POLLIN).ready(8, POLLIN).ready(7, POLLOUT).type("x");
  con::ScriptedBackend backend(script, kStart);
  con::Console c(backend);
  std::vector<Woken> calls;
  c.peers_woke.push_back([&](const std::vector<con::ReadyPeer>& ready, bool woken) {
    calls.push_back({ready, woken, backend.now()});
  });
  ASSERT_TRUE(con::watch_peer(c, 7, POLLIN));
  EXPECT_EQ(con::wait_key(c), "x");
  // Descriptor 8 is not watched, nor is 7 for writing: neither wakes it.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].ready, (std::vector<con::ReadyPeer>{{7, POLLIN}}));
  EXPECT_FALSE(calls[0].woken);
  EXPECT_NEAR(calls[0].at, kStart + 0.25, 0.002) << "in the wait, not at a second's end";

  con::Script after;
  after.ready(7, POLLIN).type("y");
  con::ScriptedBackend again(after, kStart);
  con::Console c2(again);
  int woke = 0;
  c2.peers_woke.push_back([&](const std::vector<con::ReadyPeer>&, bool) { ++woke; });
  con::watch_peer(c2, 7, POLLIN);
  con::unwatch_peer(c2, 7);
  EXPECT_EQ(con::wait_key(c2), "y");
  EXPECT_EQ(woke, 0) << "unwatched";
}

// A rig polled twice a second: each call sets the next moment.
TEST(PeerWait, WakeAtEndsTheWaitAtItsMomentAndIsSetAgainByTheProgram) {
  con::Script script;
  script.idle(1.3).type("q");
  con::ScriptedBackend backend(script, kStart + 0.1);
  con::Console c(backend);
  std::vector<double> polls;
  c.wake_at = kStart + 0.35;
  c.peers_woke.push_back([&](const std::vector<con::ReadyPeer>& ready, bool woken) {
    EXPECT_TRUE(ready.empty());
    EXPECT_TRUE(woken);
    EXPECT_EQ(c.wake_at, 0) << "spent";
    polls.push_back(backend.now() - kStart);
    c.wake_at = backend.now() + 0.5;
  });
  EXPECT_EQ(con::wait_key(c), "q");
  ASSERT_EQ(polls.size(), 3u);
  EXPECT_NEAR(polls[0], 0.35, 0.002);
  EXPECT_NEAR(polls[1], 0.85, 0.002);
  EXPECT_NEAR(polls[2], 1.35, 0.002);
}

// On a real terminal: the read end of a pipe that another thread (here the
// test itself, beforehand) wrote to ends the key wait at once, and rests
// until its readiness is taken, so that a pause does not spin on it.
TEST(PeerWait, TheTerminalWaitEndsForAWatchedPipeAndReportsItOnce) {
  std::setlocale(LC_ALL, "C.UTF-8");
  int master = -1, slave = -1;
  winsize size{};
  size.ws_row = con::kRows;
  size.ws_col = con::kCols;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  FILE* out = fdopen(dup(slave), "w");
  FILE* in = fdopen(dup(slave), "r");
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  {
    con::NcursesBackend terminal(out, in, "xterm-256color");
    ASSERT_TRUE(terminal.ready());
    ASSERT_TRUE(terminal.watch(pipe_fds[0], POLLIN));
    ASSERT_EQ(::write(pipe_fds[1], "r", 1), 1);
    EXPECT_EQ(terminal.read_key(30), "") << "ended by the pipe, long before 30 s";
    EXPECT_EQ(terminal.read_key(0.01), "") << "resting: the timeout ends it";
    EXPECT_EQ(terminal.take_ready(), (std::vector<con::ReadyPeer>{{pipe_fds[0], POLLIN}}));
    EXPECT_TRUE(terminal.take_ready().empty());
    terminal.unwatch(pipe_fds[0]);
    EXPECT_EQ(terminal.read_key(0.01), "");
    EXPECT_TRUE(terminal.take_ready().empty()) << "unwatched, though still readable";
  }
  for (int fd : {pipe_fds[0], pipe_fds[1], master, slave}) ::close(fd);
  std::fclose(out);
  std::fclose(in);
}

}  // namespace
