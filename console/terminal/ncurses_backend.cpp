// The screen model on a terminal: code page 437 as Unicode, the 16 colours
// with blinking on 8 backgrounds, only changed cells sent, each update in
// one write; keys waited for with poll() so an idle program sleeps; a
// terminal too small for 80 x 25 gets a message until it is made large
// enough. ncurses reads the keys and keeps the terminal's modes; the
// screen is drawn by ScreenUpdates, which keeps the terminal's pen between
// updates where ncurses would reset it after each.
#include "terminal/ncurses_backend.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

#include "terminal/keys.h"
#include "terminal/screen_text.h"
#include "terminal/terminal_guard.h"

namespace con {
namespace {

constexpr double kTickSeconds = 1.0 / 18.2;
constexpr int kEscapeDelayMs = 25;  // Esc alone, not the start of a key's sequence
constexpr const char* kPrinterFile = "PRINTER.PRN";
// Datagrams kept for a program that does not take them (during a tone or a
// pause); beyond this the socket is left unread until they are taken.
constexpr size_t kMaxReceived = 4096;

double monotonic_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return value;
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

NcursesBackend::NcursesBackend(FILE* out, FILE* in, const char* term_type) : out_(out), in_(in) {
  term_ = newterm(term_type, out, in);
  if (term_ == nullptr) return;
  set_term(term_);
  cbreak();  // Ctrl-C still stops the program
  noecho();
  nonl();  // Enter arrives as CR
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  learn_key_sequences();
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  curs_set(0);
  // ncurses' own start (the alternate screen, a clear) goes out now; from
  // here on it never draws, for its window is never written.
  wrefresh(stdscr);
  updates_.emplace(terminfo_strings());
  guard_set_reset_bytes(capability("rmcup") + capability("sgr0") + capability("cnorm"));
  guard_set_resume_bytes(capability("smcup"));
  if (!fits()) show_too_small();
}

NcursesBackend::~NcursesBackend() {
  if (term_ != nullptr) {
    if (!finished_) endwin();
    delscreen(term_);
  }
  if (printer_fd_ >= 0) ::close(printer_fd_);
}

void NcursesBackend::finish(const Screen& last) {
  if (term_ == nullptr || finished_) return;
  send(updates_->hand_back());
  // ncurses puts the cursor on the last line from where it believes it is.
  mvcur(-1, -1, LINES - 1, 0);
  endwin();
  finished_ = true;
  std::string text = screen_as_text(last);
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
}

void NcursesBackend::stop_if_signalled() {
  if (guard_take_resumed() && !finished_) {
    // Back from Ctrl-Z: the terminal holds what the shell left on it.
    updates_->forget();
    drawn_valid_ = false;
    if (!too_small_) present(last_);
  }
  int sig = guard_stop_signal();
  if (sig == 0) return;
  finish(last_);
  guard_die_of(sig);
}

void NcursesBackend::present(const Screen& screen) {
  stop_if_signalled();
  last_ = screen;
  if (term_ == nullptr || finished_ || too_small_) return;
  send(updates_->update(drawn_valid_ ? &drawn_ : nullptr, screen));
  drawn_ = screen;
  drawn_valid_ = true;
}

void NcursesBackend::send(std::string_view bytes) {
  write_all(fileno(out_), bytes);
}

bool NcursesBackend::fits() const {
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  return rows >= kRows && cols >= kCols;
}

void NcursesBackend::show_too_small() {
  too_small_ = true;
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  send(updates_->too_small(cols, rows));
  drawn_valid_ = false;
}

void NcursesBackend::after_resize() {
  // ncurses marks its window for a redraw; it is not to draw at all.
  untouchwin(stdscr);
  if (!fits()) {
    show_too_small();
    return;
  }
  too_small_ = false;
  // The whole screen again: the terminal may have lost any part of it.
  drawn_valid_ = false;
  present(last_);
}

bool NcursesBackend::wait_input(double seconds, bool keyboard) {
  polled_.clear();
  if (keyboard) polled_.push_back({fileno(in_), POLLIN, 0});
  const int wake = guard_wake_fd();
  if (wake >= 0) polled_.push_back({wake, POLLIN, 0});
  const bool datagrams = keyboard && listener_.is_open() && received_.size() < kMaxReceived;
  const size_t socket = polled_.size();
  if (datagrams) polled_.push_back({listener_.fd(), POLLIN, 0});
  const size_t peers = polled_.size();
  if (keyboard) {
    for (const ReadyPeer& w : peers_.to_poll()) polled_.push_back({w.fd, w.events, 0});
  }
  const int timeout = seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000.0));
  // Interrupted by a signal (a resize, a stop): the caller looks again.
  if (::poll(polled_.data(), polled_.size(), timeout) <= 0 || !keyboard) return false;
  // The terminal has gone (its window was closed): end as on a hang-up
  // rather than wake again and again on it.
  if (polled_[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    finish(last_);
    guard_die_of(SIGHUP);
  }
  bool woken = false;
  for (size_t i = peers; i < polled_.size(); ++i) {
    if (polled_[i].revents == 0) continue;
    peers_.found_ready(polled_[i].fd, polled_[i].revents);
    woken = true;
  }
  if (!datagrams || polled_[socket].revents == 0) return woken;
  std::vector<Datagram> got = listener_.read_waiting();
  const size_t room = kMaxReceived - received_.size();
  if (got.size() > room) got.resize(room);
  for (Datagram& datagram : got) received_.push_back(std::move(datagram));
  return woken || !got.empty();
}

std::string NcursesBackend::next_key() {
  for (;;) {
    wint_t value = 0;
    int got = wget_wch(stdscr, &value);
    if (got == ERR) return "";
    if (got == KEY_CODE_YES && value == KEY_RESIZE) {
      after_resize();
      continue;
    }
    if (too_small_) continue;  // keys typed while the message shows are dropped
    std::string key = got == KEY_CODE_YES ? key_of_code(static_cast<int>(value))
                                          : key_of_character(static_cast<char32_t>(value));
    if (!key.empty()) return key;
  }
}

std::string NcursesBackend::read_key(double max_wait) {
  if (term_ == nullptr || finished_) return "";
  const double deadline = monotonic_seconds() + std::max(max_wait, 0.0);
  for (;;) {
    stop_if_signalled();
    std::string key = next_key();
    if (!key.empty()) return key;
    if (too_small_) {
      wait_input(-1, true);
      continue;
    }
    const double left = deadline - monotonic_seconds();
    if (left <= 0) return "";
    if (wait_input(left, true)) return "";
  }
}

void NcursesBackend::sleep(double seconds) {
  const double deadline = monotonic_seconds() + std::max(seconds, 0.0);
  for (;;) {
    stop_if_signalled();
    const double left = deadline - monotonic_seconds();
    if (left <= 0) return;
    wait_input(left, false);
  }
}

double NcursesBackend::now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void NcursesBackend::tone(int, int ticks) {
  // The terminal has only its bell; the tone's length is kept so the
  // program's timing is as with a tone generator.
  short_beep();
  sleep(ticks * kTickSeconds);
}

void NcursesBackend::short_beep() {
  if (term_ != nullptr && !finished_) beep();
}

void NcursesBackend::printer_write(std::string_view bytes) {
  if (printer_fd_ < 0)
    printer_fd_ = ::open(kPrinterFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (printer_fd_ >= 0) write_all(printer_fd_, bytes);
}

std::string NcursesBackend::listen_datagrams(const std::string& address, int port,
                                             const std::string& interface) {
  return listener_.open(address, port, interface);
}

bool NcursesBackend::watch(int fd, short events) {
  peers_.watch(fd, events);
  return true;
}

void NcursesBackend::unwatch(int fd) {
  peers_.unwatch(fd);
}

std::vector<ReadyPeer> NcursesBackend::take_ready() {
  return peers_.take_ready();
}

void NcursesBackend::stop_listening() {
  listener_.close();
  received_.clear();
}

std::vector<Datagram> NcursesBackend::take_datagrams() {
  std::vector<Datagram> taken;
  taken.swap(received_);
  return taken;
}

void NcursesBackend::send_datagram(const DatagramSender& to, std::string_view bytes) {
  listener_.send_to(to, bytes);
}

}  // namespace con
