// rig_probe: measures the logger reading a rig, on a pseudo-terminal of
// 80 x 25 in a fresh directory, against the real daemon's dummy rig:
//   1. the time from the rig's move to another band (rigctl F) until the
//      logging screen of the new band is on the terminal, over several
//      moves (rigctl's own start-up included);
//   2. the CPU time taken idle at the call-sign prompt, its clock running,
//      while the rig is asked twice a second;
//   3. the time a typed key takes to echo, without a rig and while a
//      stand-in daemon takes 900 ms for each reply.
//   rig_probe KESTREL_BINARY [IDLE_SECONDS [ECHO_SECONDS]]
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tools/fake_rigctld.h"
#include "tools/logger_pane.h"

namespace {

using tools::Clock;
using tools::Pane;

// A fresh directory for one logger.
std::string fresh_directory() {
  char dir_template[] = "/tmp/kestrel-rig-probe-XXXXXX";
  return ::mkdtemp(dir_template);
}

// rigctl moving the daemon's rig; true when it said so.
bool move_rig(int port, uint64_t hz) {
  const std::string command = "rigctl -m 2 -r 127.0.0.1:" + std::to_string(port) + " F " +
                              std::to_string(hz) + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Five QSOs typed, so that the idle prompt runs its clock.
bool log_five_qsos(Pane& pane) {
  for (int i = 0; i < 5; ++i) {
    pane.type("Q1A" + std::string(1, static_cast<char>('A' + i)) + "\r");
    if (!pane.wait_for("Grid Square")) return false;
    pane.type("FN3" + std::to_string(i) + "\r");
    if (!pane.wait_for("QSO complete")) return false;
    pane.type("y\r");
    if (!pane.wait_for("Call sign")) return false;
  }
  return true;
}

void stop(Pane& pane, const std::string& dir) {
  kill(pane.pid, SIGTERM);
  waitpid(pane.pid, nullptr, 0);
  std::filesystem::remove_all(dir);
}

void print_echo(const char* what, const std::vector<double>& echo_ms) {
  std::printf("key echo, %s: %zu keys, median %.2f ms, 90%% %.2f ms, max %.2f ms\n", what,
              echo_ms.size(), echo_ms[echo_ms.size() / 2], echo_ms[echo_ms.size() * 9 / 10],
              echo_ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: rig_probe KESTREL_BINARY [IDLE_SECONDS [ECHO_SECONDS]]\n");
    return 2;
  }
  const std::string binary = std::filesystem::absolute(argv[1]);
  const int idle_seconds = argc > 2 ? std::atoi(argv[2]) : 30;
  const int echo_seconds = argc > 3 ? std::atoi(argv[3]) : 10;
  harness::RealRigctld daemon;
  if (daemon.port() == 0) {
    std::fprintf(stderr, "rig_probe: rigctld is not installed (libhamlib-utils)\n");
    return 1;
  }
  const std::string rig = "127.0.0.1:" + std::to_string(daemon.port());
  std::string dir = fresh_directory();
  Pane pane;
  if (!move_rig(daemon.port(), 144'200'000) ||
      !tools::start_at_the_prompt(pane, binary, dir, "xterm-256color", {"--no-wsjtx", "--rig", rig},
                                  "rig_probe") ||
      !pane.wait_for("144.2000") || !log_five_qsos(pane)) {
    std::fprintf(stderr, "rig_probe: the logger did not come to the prompt with the rig\n");
    stop(pane, dir);
    return 1;
  }

  // 1. The rig's band change on the screen.
  std::vector<double> change_ms;
  for (int i = 0; i < 6; ++i) {
    // An empty entry takes the command panel away; the band change draws
    // it again, and the terminal is sent only what changed.
    pane.type("\r");
    pane.drain(300);
    pane.seen.clear();
    const auto moved = Clock::now();
    if (!move_rig(daemon.port(), i % 2 == 0 ? 432'100'000 : 144'200'000)) break;
    if (!pane.wait_for("Enter new freq. to change bands", 5)) break;
    change_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - moved).count());
  }
  std::sort(change_ms.begin(), change_ms.end());
  if (change_ms.size() < 6) {
    std::fprintf(stderr, "rig_probe: the logger did not follow the rig\n");
    stop(pane, dir);
    return 1;
  }
  std::printf(
      "the rig's band change on the screen (from rigctl F to the new band's screen), %zu moves: "
      "median %.0f ms, max %.0f ms\n",
      change_ms.size(), change_ms[change_ms.size() / 2], change_ms.back());

  // 2. Idle, the rig asked twice a second, the clock running.
  const double idle_start = tools::cpu_seconds(pane.pid);
  const auto idle_end = Clock::now() + std::chrono::seconds(idle_seconds);
  while (Clock::now() < idle_end) pane.read_for(200);
  const double idle_cpu = tools::cpu_seconds(pane.pid) - idle_start;
  std::printf(
      "idle at the call-sign prompt, the rig polled twice a second, %d s: %.3f%% of one "
      "core (%.2f s of CPU)\n",
      idle_seconds, 100 * idle_cpu / idle_seconds, idle_cpu);
  stop(pane, dir);

  // 3. Key echo without a rig, then against a daemon 900 ms slow.
  dir = fresh_directory();
  pane = Pane{};
  if (!tools::start_at_the_prompt(pane, binary, dir, "xterm-256color", {"--no-wsjtx"}, "rig_probe"))
    return 1;
  print_echo("no rig", tools::echo_times(pane, echo_seconds));
  stop(pane, dir);
  harness::FakeRigctld slow({.delay_ms = 900});
  dir = fresh_directory();
  pane = Pane{};
  if (!tools::start_at_the_prompt(
          pane, binary, dir, "xterm-256color",
          {"--no-wsjtx", "--rig", "127.0.0.1:" + std::to_string(slow.port())}, "rig_probe") ||
      !pane.wait_for("144.2000"))
    return 1;
  const int replies_before = slow.replies_sent();
  print_echo("the daemon 900 ms slow", tools::echo_times(pane, echo_seconds));
  std::printf("  (%d slow replies came meanwhile)\n", slow.replies_sent() - replies_before);
  stop(pane, dir);
  return 0;
}
