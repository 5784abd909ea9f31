// The logger on a pseudo-terminal of 80 x 25 in a fresh directory, brought
// to the call-sign prompt of a new log, for the measuring tools.
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace tools {

using Clock = std::chrono::steady_clock;

struct Pane {
  int master = -1;
  pid_t pid = -1;
  std::string seen;  // everything the program wrote, escapes taken out

  // Reads what the program wrote within `ms`; true when something came.
  bool read_for(int ms) {
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, ms) <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] == '\x1b') {
        in_escape_ = true;
      } else if (in_escape_) {
        if ((buf[i] >= 'A' && buf[i] <= 'Z') || (buf[i] >= 'a' && buf[i] <= 'z'))
          in_escape_ = false;
      } else {
        seen += buf[i];
      }
    }
    return true;
  }
  bool wait_for(const std::string& text, int seconds = 10) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (seen.find(text) == std::string::npos) {
      if (Clock::now() > end) return false;
      read_for(50);
    }
    seen.clear();
    return true;
  }
  // Reads until nothing has come for `quiet_ms`.
  void drain(int quiet_ms) {
    while (read_for(quiet_ms)) {
    }
  }
  void type(const std::string& keys) { (void)!::write(master, keys.data(), keys.size()); }

 private:
  bool in_escape_ = false;
};

// Starts the logger in `dir` (a station data file written there first) with
// TERM set to `term` and `args` after its name, and answers the start-up
// questions up to the call-sign prompt of a new June log on 144 MHz. False,
// with the logger stopped and a line on standard error, when a question
// did not come.
inline bool start_at_the_prompt(Pane& pane, const std::string& binary, const std::string& dir,
                                const char* term, const std::vector<std::string>& args,
                                const char* tool) {
  std::ofstream(dir + "/NAME.DAT", std::ios::binary)
      << "\"QB5ABC\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"FN31\"\r\n\"\"\r\n\"CT\"\r\n";
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  pane.pid = forkpty(&pane.master, nullptr, nullptr, &size);
  if (pane.pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(127);
    setenv("TERM", term, 1);
    setenv("LANG", "C.UTF-8", 1);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  const std::pair<const char*, const char*> answers[] = {
      {"", "Printer"},           {"\r", "change any"},     {"\r", "Filename"},
      {"june93\r", "Real time"}, {"1", "Start Logging"},   {"1", "which contest"},
      {"2", "Band in MHz"},      {"144\r", "appear here"},
  };
  for (const auto& [keys, next] : answers) {
    pane.type(keys);
    if (!pane.wait_for(next)) {
      std::fprintf(stderr, "%s: the logger did not show \"%s\"\n", tool, next);
      kill(pane.pid, SIGTERM);
      return false;
    }
  }
  return true;
}

// The CPU time, user and system, the process has taken so far.
inline double cpu_seconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  text = text.substr(text.rfind(')') + 2);
  std::vector<std::string> fields;
  for (size_t at = 0; at < text.size();) {
    const size_t space = text.find(' ', at);
    fields.push_back(text.substr(at, space - at));
    at = space == std::string::npos ? text.size() : space + 1;
  }
  return (std::stod(fields[11]) + std::stod(fields[12])) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

// For `seconds`: a key typed at the prompt four times a second, each timed
// until its echo comes back from the terminal, then taken back with
// Backspace. The times in ms, sorted.
inline std::vector<double> echo_times(Pane& pane, int seconds) {
  std::vector<double> echo_ms;
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end) {
    pane.seen.clear();
    const auto typed = Clock::now();
    pane.type("Z");
    while (pane.seen.find('Z') == std::string::npos &&
           Clock::now() - typed < std::chrono::seconds(2))
      pane.read_for(100);
    echo_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - typed).count());
    pane.type("\x7f");  // Backspace: the entry stays short
    const auto until = Clock::now() + std::chrono::milliseconds(240);
    while (Clock::now() < until) pane.read_for(20);
  }
  std::sort(echo_ms.begin(), echo_ms.end());
  return echo_ms;
}

}  // namespace tools
