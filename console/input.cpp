// Keyboard input: polling, line reading with echo, single-key menus, the
// "Y or [ Enter ]" confirmations and length-checked fields.
#include <algorithm>
#include <cmath>
#include <utility>

#include "console.h"

namespace con {
namespace {

// Builds lines, menu choices and yes answers out of the backend's timed key wait. Each of them
// goes through wait_key to poll_key, which shows the screen, waits no longer than the next whole
// second, and then hands datagrams and ready peers to the program's callbacks. Those callbacks can
// therefore run in the middle of a half-typed line.
constexpr size_t kMaxLine = 255;
constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';

// Seconds until just past the clock's next whole second.
double until_next_second(Console& c) {
  // At 10.25 this gives 11 - 10.25 + 0.002 = 0.752, so the new second has begun when the wait
  // ends.
  double now = c.backend.now();
  return std::floor(now) + 1.0 - now + 0.002;
}

void erase_last_echo(Screen& s) {
  // A character echoed in column 80 leaves the column at 81, so one step back lands on it. Column
  // 1 steps back to the end of the row above, where a wrapped line went on.
  if (s.col > 1) {
    --s.col;
  } else if (s.row > 1) {
    --s.row;
    s.col = kCols;
  }
  s.at(s.row, s.col) =
      Cell{' ', static_cast<unsigned char>(s.fg), static_cast<unsigned char>(s.bg)};
}

}  // namespace

std::string poll_key(Console& c) {
  c.backend.present(c.screen);
  // A kept key is given once, without waiting and without delivering anything.
  if (!c.key_kept.empty()) return std::exchange(c.key_kept, "");
  double wait = until_next_second(c);
  // A wake time already past shortens the wait to 0, never below.
  if (c.wake_at > 0) wait = std::min(wait, std::max(c.wake_at - c.backend.now(), 0.0));
  std::string key = c.backend.read_key(wait);
  deliver_datagrams(c);
  deliver_peers(c);
  return key;
}

bool watch_peer(Console& c, int fd, short events) {
  return c.backend.watch(fd, events);
}

void unwatch_peer(Console& c, int fd) {
  c.backend.unwatch(fd);
}

void deliver_peers(Console& c) {
  const std::vector<ReadyPeer> ready = c.backend.take_ready();
  const bool woken = c.wake_at > 0 && c.backend.now() >= c.wake_at;
  // Cleared before the callbacks run, so that one of them can set the next wake time.
  if (woken) c.wake_at = 0;
  if (!woken && ready.empty()) return;
  for (const auto& peer : c.peers_woke) peer(ready, woken);
}

void deliver_datagrams(Console& c) {
  // With no callback set, the datagrams are not taken from the backend.
  if (c.datagrams_arrived) c.datagrams_arrived(c.backend.take_datagrams());
}

std::string listen_datagrams(Console& c, const std::string& address, int port,
                             const std::string& interface) {
  return c.backend.listen_datagrams(address, port, interface);
}

void send_datagram(Console& c, const DatagramSender& to, std::string_view bytes) {
  c.backend.send_datagram(to, bytes);
}

unsigned long long datagrams_dropped(Console& c) {
  return c.backend.datagrams_dropped();
}

void stop_listening(Console& c) {
  c.backend.stop_listening();
}

std::string wait_key(Console& c) {
  for (;;) {
    std::string key = poll_key(c);
    // An empty key only says that the wait ended without one.
    if (!key.empty()) return key;
  }
}

int key_value(std::string_view key) {
  if (key.size() != 1) return 0;
  return static_cast<int>(numeric_value(key));
}

std::string read_line(Console& c, std::string_view prompt) {
  print(c, prompt);
  std::string text;
  c.screen.cursor_visible = true;
  for (;;) {
    std::string key = wait_key(c);
    if (key.size() != 1) continue;  // keys that produce no character
    char ch = key[0];
    if (ch == kEnter) break;
    if (ch == kBackspace) {
      if (!text.empty()) {
        text.pop_back();
        erase_last_echo(c.screen);
      }
      continue;
    }
    // Without the cast, characters above 127 would be negative where char is signed, and would be
    // dropped as control characters.
    if (static_cast<unsigned char>(ch) < 32 || text.size() >= kMaxLine) continue;
    text += ch;
    print(c, key);
  }
  c.screen.cursor_visible = false;
  new_line(c);
  return text;
}

std::string read_line_q(Console& c, std::string_view prompt) {
  return read_line(c, std::string(prompt) + "? ");
}

int menu_choice(Console& c, int low, int high, const std::function<bool(int)>& offered) {
  for (;;) {
    std::string key = wait_key(c);
    if (key.size() != 1) continue;
    int value = key_value(key);
    if (value >= low && value <= high && (!offered || offered(value))) return value;
  }
}

bool yes_key(Console& c) {
  return upper_case(wait_key(c)) == "Y";
}

bool yes_line(Console& c, std::string_view prompt) {
  return upper_case(read_line(c, prompt)) == "Y";
}

std::string read_checked(Console& c, std::string_view prompt,
                         const std::function<bool(const std::string&)>& fits) {
  for (;;) {
    std::string text = read_line(c, prompt);
    if (fits(text)) return text;
  }
}

}  // namespace con
