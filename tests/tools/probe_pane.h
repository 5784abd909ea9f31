// The measuring probes' pseudo-terminal: a program started on one of 80 x
// 25, what it writes read with the escapes taken out, keys typed into it,
// and the CPU time it has taken.
#pragma once

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace probe {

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
  void type(const std::string& keys) { (void)!::write(master, keys.data(), keys.size()); }

 private:
  bool in_escape_ = false;
};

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

// Starts the program on a pseudo-terminal of 80 x 25 in `dir`.
inline Pane start_on_a_pane(const std::string& dir, const std::vector<std::string>& argv) {
  Pane pane;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  pane.pid = forkpty(&pane.master, nullptr, nullptr, &size);
  if (pane.pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pane;
}

// A fresh directory under /tmp holding the station's NAME.DAT.
inline std::string fresh_directory() {
  char dir_template[] = "/tmp/kestrel-probe-XXXXXX";
  const std::string dir = ::mkdtemp(dir_template);
  std::ofstream(dir + "/NAME.DAT", std::ios::binary)
      << "\"QB5ABC\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"FN31\"\r\n\"\"\r\n\"CT\"\r\n";
  return dir;
}

// A new real-time log JUNE93 brought to the call-sign prompt on 144 MHz;
// false (and a line on stderr) when a screen did not come.
inline bool bring_to_the_prompt(Pane& pane) {
  const std::pair<const char*, const char*> answers[] = {
      {"", "Printer"},           {"\r", "change any"},     {"\r", "Filename"},
      {"june93\r", "Real time"}, {"1", "Start Logging"},   {"1", "which contest"},
      {"2", "Band in MHz"},      {"144\r", "appear here"},
  };
  for (const auto& [keys, next] : answers) {
    pane.type(keys);
    if (!pane.wait_for(next)) {
      std::fprintf(stderr, "the logger did not show \"%s\"\n", next);
      return false;
    }
  }
  return true;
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

}  // namespace probe
