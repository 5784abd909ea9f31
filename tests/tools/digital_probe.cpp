// digital_probe: measures the logger with its WSJT-X socket open, on a
// pseudo-terminal of 80 x 25 in a fresh directory, from a stand-in for
// WSJT-X on 144 MHz with a socket of its own (the logger's replies come back
// to it). It brings a new log to the call-sign prompt, logs five QSOs over
// UDP so the idle clock runs, then
//   1. samples the CPU time taken while idle, with a heartbeat, a Status and
//      a period's 40 decodes every 15 s;
//   2. sends 300 decodes a second and times each typed key until its echo
//      comes back from the terminal;
//   3. sends bursts of 50 decodes of stations not heard before and times
//      each from the last decode sent to its highlight received.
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

#include "harness/wsjtx_band_activity.h"
#include "harness/wsjtx_datagrams.h"
#include "tools/logger_pane.h"

namespace {

using tools::Clock;
using tools::cpu_seconds;
using tools::Pane;

uint32_t this_period_ms() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 86'400'000;
  return static_cast<uint32_t>(ms / 15'000 * 15'000);
}

std::string decode_of(const std::string& message, int32_t snr) {
  harness::WsjtxDecodeSent d;
  d.message = message;
  d.snr = snr;
  d.time_ms = this_period_ms();
  return harness::wsjtx_decode(d);
}

// A station of its own for each number: Q<n>AA in grid EL00 to EL99 (a new
// grid for the first hundred, a new call after that).
std::string station(long n) {
  return "CQ Q" + std::to_string(n % 10) + "A" + std::to_string(n) + " EL" +
         std::to_string(n / 10 % 10) + std::to_string(n % 10);
}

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

  // 1. Idle with the socket open: every 15 seconds WSJT-X's heartbeat, its
  // Status and a busy period's 40 decodes, the clock running on the screen.
  harness::WsjtxPeer wsjtx;
  harness::WsjtxStatusSent on_144;
  const std::string status = harness::wsjtx_status(on_144);
  const double idle_start = cpu_seconds(pane.pid);
  const auto idle_end = Clock::now() + std::chrono::seconds(idle_seconds);
  int periods = 0;
  size_t replies = 0;
  for (auto next = Clock::now(); Clock::now() < idle_end; next += std::chrono::seconds(15)) {
    wsjtx.send("127.0.0.1", port, harness::wsjtx_heartbeat());
    wsjtx.send("127.0.0.1", port, status);
    for (int i = 0; i < 40; ++i) wsjtx.send("127.0.0.1", port, decode_of(station(i), -15));
    ++periods;
    while (Clock::now() < std::min(next + std::chrono::seconds(15), idle_end)) {
      pane.read_for(200);
      replies += wsjtx.replies(0).size();
    }
  }
  const double idle_cpu = cpu_seconds(pane.pid) - idle_start;
  std::printf(
      "idle at the call-sign prompt, %d periods of a heartbeat, a Status and 40 decodes in %d s"
      " (%zu replies): %.3f%% of one core (%.2f s of CPU)\n",
      periods, idle_seconds, replies, 100 * idle_cpu / idle_seconds, idle_cpu);

  // 2. 300 decodes a second (a heartbeat now and then) while keys are
  // typed: each key timed until its echo is written to the terminal.
  std::atomic<bool> flooding{true};
  std::atomic<long> sent{0};
  std::thread flood([&] {
    harness::WsjtxPeer flooder;
    flooder.send("127.0.0.1", port, status);
    auto next = Clock::now();
    for (long i = 0; flooding; ++i) {
      next += std::chrono::microseconds(3333);
      std::this_thread::sleep_until(next);
      const std::string d =
          i % 300 == 0 ? harness::wsjtx_heartbeat() : decode_of(station(1000 + i), -10);
      sent += flooder.send("127.0.0.1", port, d) ? 1 : 0;
      if (i % 100 == 0) flooder.replies(0);
    }
  });
  const double flood_start = cpu_seconds(pane.pid);
  const std::vector<double> echo_ms = tools::echo_times(pane, flood_seconds);
  flooding = false;
  flood.join();
  const double flood_cpu = cpu_seconds(pane.pid) - flood_start;
  std::printf(
      "300 decodes a second (%ld sent in %d s): %zu keys, echo median %.2f ms, "
      "90%% %.2f ms, max %.2f ms; %.2f%% of one core\n",
      sent.load(), flood_seconds, echo_ms.size(), echo_ms[echo_ms.size() / 2],
      echo_ms[echo_ms.size() * 9 / 10], echo_ms.back(), 100 * flood_cpu / flood_seconds);

  // 3. Bursts of a period's 50 decodes, stations not heard before: from the
  // last decode sent to its highlight back.
  wsjtx.replies(500);
  std::vector<double> highlight_ms;
  long next_station = 100'000;
  for (int burst = 0; burst < 20; ++burst) {
    std::string last_call;
    for (int i = 0; i < 50; ++i, ++next_station) {
      const std::string message = station(next_station);
      last_call = message.substr(3, message.find(' ', 3) - 3);
      wsjtx.send("127.0.0.1", port, decode_of(message, -12));
    }
    const auto last_sent = Clock::now();
    const std::string wanted = "highlight " + last_call + " ";
    bool heard = false;
    while (!heard && Clock::now() - last_sent < std::chrono::seconds(2)) {
      for (const std::string& reply : wsjtx.replies(1))
        heard = heard || harness::reply_text(reply).rfind(wanted, 0) == 0;
    }
    if (heard)
      highlight_ms.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - last_sent).count());
    pane.read_for(100);
  }
  std::sort(highlight_ms.begin(), highlight_ms.end());
  if (highlight_ms.empty()) {
    std::printf("bursts of 50 decodes: no highlight came back\n");
  } else {
    std::printf(
        "bursts of 50 decodes: %zu of 20 highlighted, last decode to its highlight median %.2f ms,"
        " max %.2f ms\n",
        highlight_ms.size(), highlight_ms[highlight_ms.size() / 2], highlight_ms.back());
  }
  kill(pane.pid, SIGTERM);
  waitpid(pane.pid, nullptr, 0);
  std::filesystem::remove_all(dir);
  return 0;
}
