// The screen model on a terminal: code page 437 as Unicode, the 16 colours
// with blinking on 8 backgrounds, only changed cells sent; keys waited for
// with poll() so an idle program sleeps; a terminal too small for 80 x 25
// gets a message until it is made large enough.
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

#include "terminal/cp437.h"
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
  start_colours();
  guard_set_reset_bytes(capability("rmcup") + capability("sgr0") + capability("cnorm"));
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
  endwin();
  finished_ = true;
  std::string text = screen_as_text(last);
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
}

void NcursesBackend::stop_if_signalled() {
  int sig = guard_stop_signal();
  if (sig == 0) return;
  finish(last_);
  guard_die_of(sig);
}

void NcursesBackend::start_colours() {
  if (!has_colors()) return;
  start_color();
  wide_colours_ = COLORS >= 16 && COLOR_PAIRS >= 1 + 8 * 16;
  // With 8 colours pair 0 is black on black, so 64 pairs are enough.
  // With 16 colours pair 0 is the terminal's own, which it returns to
  // after each update with the fewest bytes.
  if (!wide_colours_) {
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  } else {
    use_default_colors();
  }
  const int foregrounds = wide_colours_ ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < foregrounds; ++fg) {
      Cell cell{' ', static_cast<unsigned char>(fg), static_cast<unsigned char>(bg)};
      short pair = pair_of(cell);
      if (pair == 0) continue;
      int fg_colour = terminal_colour(fg) + (fg >= 8 ? 8 : 0);
      init_pair(pair, static_cast<short>(fg_colour), static_cast<short>(terminal_colour(bg)));
    }
  }
}

short NcursesBackend::pair_of(const Cell& cell) const {
  if (!has_colors()) return 0;
  int bg = cell.bg & 7;
  if (wide_colours_) return static_cast<short>(1 + bg * 16 + (cell.fg & 15));
  return static_cast<short>(bg * 8 + (cell.fg & 7));
}

void NcursesBackend::draw_cell(int row, int col, const Cell& cell) {
  wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), 0};
  attr_t attrs = (cell.fg & kBlink) ? A_BLINK : A_NORMAL;
  if (!wide_colours_ && (cell.fg & 8)) attrs |= A_BOLD;
  if (!has_colors() && (cell.bg & 7) != 0 && (cell.fg & 15) == 0) attrs |= A_REVERSE;
  cchar_t shown{};
  setcchar(&shown, text, attrs, pair_of(cell), nullptr);
  mvwadd_wch(stdscr, row - 1, col - 1, &shown);
}

void NcursesBackend::place_cursor(const Screen& screen) {
  if (!screen.cursor_visible) return;
  wmove(stdscr, screen.row - 1, std::min(screen.col, kCols) - 1);
}

void NcursesBackend::present(const Screen& screen) {
  stop_if_signalled();
  last_ = screen;
  if (term_ == nullptr || finished_ || too_small_) return;
  bool changed = !drawn_valid_;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = screen.at(row, col);
      if (drawn_valid_ && drawn_.at(row, col) == cell) continue;
      draw_cell(row, col, cell);
      changed = true;
    }
  }
  const int cursor = screen.cursor_visible ? 1 : 0;
  if (cursor != cursor_shown_) {
    curs_set(cursor);
    leaveok(stdscr, cursor == 0);  // a hidden cursor need not be put back
    cursor_shown_ = cursor;
    changed = true;
  }
  if (screen.cursor_visible && (screen.row != drawn_.row || screen.col != drawn_.col))
    changed = true;
  drawn_ = screen;
  drawn_valid_ = true;
  if (!changed) return;
  place_cursor(screen);
  wnoutrefresh(stdscr);
  doupdate();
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
  const std::string size =
      "The terminal is " + std::to_string(cols) + " x " + std::to_string(rows) + ".";
  wbkgdset(stdscr, ' ' | COLOR_PAIR(pair_of(Cell{' ', kWhite, kBlack})));
  werase(stdscr);
  mvwaddstr(stdscr, 0, 0, size.c_str());
  mvwaddstr(stdscr, 1, 0, "Please make it at least");
  mvwaddstr(stdscr, 2, 0, "80 x 25 characters.");
  curs_set(0);
  cursor_shown_ = 0;
  drawn_valid_ = false;
  wrefresh(stdscr);
}

void NcursesBackend::after_resize() {
  if (!fits()) {
    show_too_small();
    return;
  }
  too_small_ = false;
  // The whole screen again: the terminal may have lost any part of it.
  wbkgdset(stdscr, ' ' | COLOR_PAIR(pair_of(Cell{' ', kWhite, kBlack})));
  werase(stdscr);
  clearok(curscr, TRUE);
  drawn_valid_ = false;
  cursor_shown_ = -1;
  present(last_);
}

bool NcursesBackend::wait_input(double seconds, bool keyboard) {
  pollfd fds[3];
  nfds_t count = 0;
  if (keyboard) fds[count++] = {fileno(in_), POLLIN, 0};
  const int wake = guard_wake_fd();
  if (wake >= 0) fds[count++] = {wake, POLLIN, 0};
  const bool datagrams = keyboard && listener_.is_open() && received_.size() < kMaxReceived;
  const nfds_t socket = count;
  if (datagrams) fds[count++] = {listener_.fd(), POLLIN, 0};
  const int timeout = seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000.0));
  // Interrupted by a signal (a resize, a stop): the caller looks again.
  if (::poll(fds, count, timeout) <= 0 || !keyboard) return false;
  // The terminal has gone (its window was closed): end as on a hang-up
  // rather than wake again and again on it.
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    finish(last_);
    guard_die_of(SIGHUP);
  }
  if (!datagrams || fds[socket].revents == 0) return false;
  std::vector<Datagram> got = listener_.read_waiting();
  const size_t room = kMaxReceived - received_.size();
  if (got.size() > room) got.resize(room);
  for (Datagram& datagram : got) received_.push_back(std::move(datagram));
  return !got.empty();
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

std::string NcursesBackend::listen_datagrams(const std::string& address, int port) {
  return listener_.open(address, port);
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
