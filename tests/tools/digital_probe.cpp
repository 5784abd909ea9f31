// digital_probe: measures the logger with its WSJT-X socket open, on a
// pseudo-terminal of 80 x 25 in a fresh directory. It brings a new log to
// the call-sign prompt, logs five QSOs over UDP so the idle clock runs, then
//   1. samples the CPU time taken while idle, with a heartbeat every 15 s;
//   2. sends 100 datagrams a second and times each typed key until its echo
//      comes back from the terminal.
//   digital_probe KESTREL_BINARY [IDLE_SECONDS [FLOOD_SECONDS]]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/wsjtx_datagrams.h"
#include "tools/logger_pane.h"

namespace {

using tools::Clock;
using tools::cpu_seconds;
using tools::Pane;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: digital_probe KESTREL_BINARY [IDLE_SECONDS [FLOOD_SECONDS]]\n");
    return 2;
  }
  const std::string binary = std::filesystem::absolute(argv[1]);
  const int idle_seconds = argc > 2 ? std::atoi(argv[2]) : 30;
  const int flood_seconds = argc > 3 ? std::atoi(argv[3]) : 10;
  const int port = harness::free_udp_port();
  const std::string address = "127.0.0.1:" + std::to_string(port);
  char dir_template[] = "/tmp/kestrel-probe-XXXXXX";
  const std::string dir = ::mkdtemp(dir_template);
  Pane pane;
  if (!tools::start_at_the_prompt(pane, binary, dir, "xterm-256color", {"--wsjtx", address},
                                  "digital_probe"))
    return 1;
  for (int i = 0; i < 5; ++i) {
    harness::WsjtxQso q;
    q.call = "Q1A" + std::string(1, static_cast<char>('A' + i));
    q.grid = "EM1" + std::to_string(i);
    harness::send_datagram("127.0.0.1", port, harness::wsjtx_qso_logged(q));
  }
  if (!pane.wait_for("Q1AE")) {
    std::fprintf(stderr, "digital_probe: the QSOs sent were not shown\n");
    kill(pane.pid, SIGTERM);
    return 1;
  }

  // 1. Idle with the socket open: a heartbeat every 15 seconds, the clock
  // running on the screen.
  const double idle_start = cpu_seconds(pane.pid);
  const auto idle_end = Clock::now() + std::chrono::seconds(idle_seconds);
  int heartbeats = 0;
  for (auto next = Clock::now(); Clock::now() < idle_end; next += std::chrono::seconds(15)) {
    harness::send_datagram("127.0.0.1", port, harness::wsjtx_heartbeat());
    ++heartbeats;
    while (Clock::now() < std::min(next + std::chrono::seconds(15), idle_end)) pane.read_for(200);
  }
  const double idle_cpu = cpu_seconds(pane.pid) - idle_start;
  std::printf(
      "idle at the call-sign prompt, socket open, %d heartbeats in %d s: %.3f%% of one core"
      " (%.2f s of CPU)\n",
      heartbeats, idle_seconds, 100 * idle_cpu / idle_seconds, idle_cpu);

  // 2. 100 datagrams a second (decodes, a heartbeat now and then) while keys
  // are typed: each key timed until its echo is written to the terminal.
  std::atomic<bool> flooding{true};
  std::atomic<long> sent{0};
  std::thread flood([&] {
    auto next = Clock::now();
    for (long i = 0; flooding; ++i) {
      next += std::chrono::milliseconds(10);
      std::this_thread::sleep_until(next);
      const std::string d = i % 100 == 0
                                ? harness::wsjtx_heartbeat()
                                : harness::wsjtx_decode("CQ Q" + std::to_string(i) + " FN20");
      sent += harness::send_datagram("127.0.0.1", port, d) ? 1 : 0;
    }
  });
  const double flood_start = cpu_seconds(pane.pid);
  const std::vector<double> echo_ms = tools::echo_times(pane, flood_seconds);
  flooding = false;
  flood.join();
  const double flood_cpu = cpu_seconds(pane.pid) - flood_start;
  std::printf(
      "100 datagrams a second (%ld sent in %d s): %zu keys, echo median %.2f ms, "
      "90%% %.2f ms, max %.2f ms; %.2f%% of one core\n",
      sent.load(), flood_seconds, echo_ms.size(), echo_ms[echo_ms.size() / 2],
      echo_ms[echo_ms.size() * 9 / 10], echo_ms.back(), 100 * flood_cpu / flood_seconds);
  kill(pane.pid, SIGTERM);
  waitpid(pane.pid, nullptr, 0);
  std::filesystem::remove_all(dir);
  return 0;
}
