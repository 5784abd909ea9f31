// key_bytes_probe: what the logger sends to a real pseudo-terminal of
// 80 x 25 for each key typed at the call-sign prompt, and for the screen
// after the call's Enter: bytes and write() calls, read from the kernel's
// own count for the process (/proc/PID/io). Each key is typed just after
// the running clock has been drawn, so the clock's second is not counted.
//   key_bytes_probe KESTREL_BINARY [TERM]
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/logger_pane.h"

namespace {

using tools::Pane;

struct Written {
  long long bytes = 0, writes = 0;
};

Written written_by(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  Written w;
  std::string name;
  long long value = 0;
  while (io >> name >> value) {
    if (name == "wchar:") w.bytes = value;
    if (name == "syscw:") w.writes = value;
  }
  return w;
}

// Types `key` right after a clock second was drawn; what it made the logger write.
Written one_key(Pane& pane, const std::string& key) {
  pane.drain(30);
  pane.read_for(1100);  // the clock's next second
  pane.drain(30);
  const Written before = written_by(pane.pid);
  pane.type(key);
  pane.read_for(300);
  pane.drain(30);
  const Written after = written_by(pane.pid);
  return {after.bytes - before.bytes, after.writes - before.writes};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: key_bytes_probe KESTREL_BINARY [TERM]\n");
    return 2;
  }
  const std::string binary = std::filesystem::absolute(argv[1]);
  const char* term = argc > 2 ? argv[2] : "xterm-256color";
  char dir_template[] = "/tmp/kestrel-keys-XXXXXX";
  const std::string dir = ::mkdtemp(dir_template);
  Pane pane;
  if (!tools::start_at_the_prompt(pane, binary, dir, term, {"--no-wsjtx"}, "key_bytes_probe"))
    return 1;
  long long bytes = 0, writes = 0, most = 0;
  const std::string call = "Q1ZZZ";
  for (char ch : call) {
    const Written w = one_key(pane, std::string(1, ch));
    bytes += w.bytes;
    writes += w.writes;
    most = std::max(most, w.bytes);
  }
  const Written enter = one_key(pane, "\r");
  std::printf(
      "TERM=%s: %zu keys at the call-sign prompt, %.1f bytes a key (at most %lld), "
      "%.1f write() calls a key; the screen after Enter %lld bytes in %lld write() calls\n",
      term, call.size(), static_cast<double>(bytes) / call.size(), most,
      static_cast<double>(writes) / call.size(), enter.bytes, enter.writes);
  kill(pane.pid, SIGTERM);
  waitpid(pane.pid, nullptr, 0);
  std::filesystem::remove_all(dir);
  return 0;
}
