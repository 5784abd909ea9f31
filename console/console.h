// The console layer every program of the suite talks through: the 80 x 25
// colour text screen model, the print items shared by screen and printer,
// keyboard input, tones, timed pauses and the UTC clock.
// Program code only ever writes the screen model; a Backend presents it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text.h"

namespace con {

constexpr int kRows = 25;
constexpr int kCols = 80;

// Colour numbers as the programs use them: foreground 0-15, plus 16 to blink.
constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kWhite = 7, kYellow = 14,
              kBrightWhite = 15, kBlink = 16;

// A foreground and background pair, named below for what it shows.
struct Colours {
  int fg;
  int bg;
};
// The colours every program of the suite draws with.
constexpr Colours kNormalText{kBrightWhite, kBlue};
constexpr Colours kHighlight{kBlack, kWhite};  // a highlighted bar or key letter
constexpr Colours kPlain{kWhite, kBlack};      // white on black, as an unset screen

struct Cell {
  unsigned char ch = ' ';  // a code page 437 byte
  unsigned char fg = kNormalText.fg;
  unsigned char bg = kNormalText.bg;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  std::array<Cell, kRows * kCols> cells{};
  int row = 1;  // cursor, counted from 1
  int col = 1;  // may stand at kCols + 1 until the next character wraps
  int fg = kNormalText.fg;
  int bg = kNormalText.bg;
  bool cursor_visible = false;  // shown while a line is being read

  Cell& at(int r, int c) { return cells[(r - 1) * kCols + (c - 1)]; }
  const Cell& at(int r, int c) const { return cells[(r - 1) * kCols + (c - 1)]; }
};

// Where a datagram came from: the IPv4 address and port a reply goes to.
// Where a multicast group is joined unless the operator names another
// interface: the loopback, on which programs of this machine send.
inline constexpr const char* kLoopbackInterface = "127.0.0.1";

struct DatagramSender {
  std::string address;  // "127.0.0.1"
  int port = 0;
  bool operator==(const DatagramSender&) const = default;
};

struct Datagram {
  std::string bytes;
  DatagramSender from;
  bool operator==(const Datagram&) const = default;
};

// A descriptor of a peer that is ready (poll's events: POLLIN, POLLOUT,
// POLLHUP ...), as the key wait found it.
struct ReadyPeer {
  int fd = -1;
  short events = 0;
  bool operator==(const ReadyPeer&) const = default;
};

// What a program needs from the machine. The terminal backend reaches a real
// terminal; the scripted backend replays keys and a fake clock for tests.
struct Backend {
  virtual ~Backend() = default;
  // Show the screen model (only what changed since the last call).
  virtual void present(const Screen& screen) = 0;
  // The next key, waiting at most `max_wait` seconds for one; "" when none.
  // A key is one character, or character 0 and a second one for a key
  // that produces no character (function and cursor keys).
  virtual std::string read_key(double max_wait) = 0;
  // Sleep without looking at the keyboard.
  virtual void sleep(double seconds) = 0;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual double now() = 0;
  // Sound a tone and return when it is done; ticks are 1/18.2 s.
  virtual void tone(int hz, int ticks) = 0;
  // The system's ordinary short beep.
  virtual void short_beep() = 0;
  // Bytes for the line printer, exactly as a printer would get them.
  virtual void printer_write(std::string_view bytes) = 0;
  // Starts listening for UDP datagrams on an IPv4 address and port (a
  // multicast group joined on the local interface of address `interface`);
  // from then on read_key also ends (with "") when a datagram has come. ""
  // when listening, else the reason it cannot.
  virtual std::string listen_datagrams(const std::string& address, int port,
                                       const std::string& interface);
  // The datagrams received and not yet taken, oldest first.
  virtual std::vector<Datagram> take_datagrams() { return {}; }
  // Sends one datagram from the listening socket, without waiting; one the
  // system cannot take now is dropped, as UDP may drop it anyway.
  virtual void send_datagram(const DatagramSender&, std::string_view) {}
  // Watches `fd` for `events` (POLLIN, POLLOUT) in read_key's wait, beside
  // the keyboard, until unwatched; watching it again changes the events.
  // Once found ready, read_key ends (with "") and the descriptor rests
  // until its readiness is taken, so one left unread cannot keep the wait
  // spinning. False when this backend cannot watch descriptors.
  virtual bool watch(int fd, short events);
  virtual void unwatch(int fd);
  // The watched descriptors found ready and not yet taken.
  virtual std::vector<ReadyPeer> take_ready() { return {}; }
  // Gives the port back; datagrams not yet taken are dropped.
  virtual void stop_listening() {}
  // Datagrams dropped since listening began, because the program left more
  // untaken than the backend keeps.
  virtual unsigned long long datagrams_dropped() { return 0; }
};

// The whole console state of one program run.
struct Console {
  explicit Console(Backend& b) : backend(b) {}
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Backend& backend;
  Screen screen;
  int printer_col = 1;
  std::string printer_line;  // bytes of the printer line not yet ended
  // Called at every poll of the keyboard with the datagrams received since
  // the last poll, oldest first (often none, so that a program can also
  // try again what it could not do, such as listening on a busy port).
  // One call a batch lets the program write them all at once.
  std::function<void(const std::vector<Datagram>&)> datagrams_arrived;
  // The program's peers (a TCP connection, the pipe or eventfd a client
  // library's thread writes to), served in the same wait as the keyboard:
  // descriptors are watched with watch_peer, and `wake_at` (the clock's
  // seconds, as Backend::now; 0 for none) ends the wait at a moment of the
  // program's choosing, such as the next rig poll. As the keyboard is
  // polled, each of peers_woke (one a peer, in the order they were added)
  // is called with the descriptors found ready and
  // whether wake_at has come (which then goes back to 0: a program that
  // wants the next moment sets it again). Like datagrams_arrived it runs on
  // the program's own thread, between two keys; it must not draw on the
  // screen, for the screen is the dialogue's, which may be any.
  double wake_at = 0;
  std::vector<std::function<void(const std::vector<ReadyPeer>& ready, bool woken)>> peers_woke;
  // A key that ended pause_keeping_key, returned by the next poll of the
  // keyboard as if typed then.
  std::string key_kept;
};

// Thrown by end_program and caught by run_program: the program ends here.
struct ProgramEnded {
  int status = 0;
};
[[noreturn]] void end_program(int status = 0);
// Runs a program's main flow; returns its exit status. Sends any printer
// bytes still pending and presents the last screen.
int run_program(Console& c, const std::function<int(Console&)>& program);

// ---- print items (screen) ----
// How a print item ends: the cursor stays after it, the line ends, or the
// cursor moves to the next 14-column print zone.
enum class End { kStay, kLine, kZone };

void clear_screen(Console& c);
void colour(Console& c, int fg, int bg);
void colour(Console& c, Colours colours);
void locate(Console& c, int row, int col);
void locate(Console& c, int row);  // keeps the column
void print(Console& c, std::string_view text, End end = End::kStay);
void print_number(Console& c, double value, End end = End::kStay);  // numeric text and a blank
void new_line(Console& c);                                          // an empty print statement
void tab(Console& c, int col);
// Placing a text: at a tab column of the current line, at a row and column,
// as a whole line from a column, or as a highlighted bar (black on white,
// then the normal white on blue again; the blanks before it keep theirs).
void print_tab(Console& c, int col, std::string_view text, End end = End::kStay);
void print_at(Console& c, int row, int col, std::string_view text, End end = End::kStay);
void print_line(Console& c, int col, std::string_view text);
void print_bar(Console& c, int col, std::string_view text, End end = End::kStay);
// A frame from (top, left) to (bottom, right), corners included.
void draw_box(Console& c, int top, int left, int bottom, int right);
// Shows the screen now, before a job that may take a moment (a synced
// write), so that its "Please wait" is seen while it runs.
void show_now(Console& c);
// Text of a screen row (80 characters, code page 437 bytes).
std::string row_text(const Screen& s, int row);

// ---- print items (printer) ----
void lprint(Console& c, std::string_view text, End end = End::kStay);
void lprint_number(Console& c, double value, End end = End::kStay);
void lnew_line(Console& c);
void ltab(Console& c, int col);
void lprint_tab(Console& c, int col, std::string_view text, End end = End::kStay);
// Form feed and a line end, as the programs send between sheets.
void form_feed(Console& c);

// ---- keyboard ----
// Presents the screen and returns the waiting key or "" . Waits at most
// until the clock's next whole second, so an idle poll loop sleeps and its
// running clock and alarm check still see every second.
// Datagrams that came during the wait go to the console's datagrams_arrived
// first, then ready peers and a wake_at come go to peers_woke; a datagram,
// a ready peer and wake_at each end the wait early with "".
std::string poll_key(Console& c);
std::string wait_key(Console& c);
// Starts listening for datagrams (see Backend::listen_datagrams).
// A multicast group is joined on the loopback interface unless another
// interface's address is given: a join announces itself on that network.
std::string listen_datagrams(Console& c, const std::string& address, int port,
                             const std::string& interface = kLoopbackInterface);
void stop_listening(Console& c);
unsigned long long datagrams_dropped(Console& c);
// Hands the datagrams received and not yet taken to datagrams_arrived.
void deliver_datagrams(Console& c);
// A reply to the program a datagram came from (see Backend::send_datagram).
void send_datagram(Console& c, const DatagramSender& to, std::string_view bytes);
// Watches a peer's descriptor in the key wait (see Backend::watch).
bool watch_peer(Console& c, int fd, short events);
void unwatch_peer(Console& c, int fd);
// Calls peers_woke when a watched descriptor was found ready or wake_at
// has come.
void deliver_peers(Console& c);
// Numeric value of one key, as single-key menus take it.
int key_value(std::string_view key);
// Prints the prompt, reads with echo until Enter, Backspace removes the last
// character; ends the line and returns the text as typed.
std::string read_line(Console& c, std::string_view prompt);
// The variant that prints "? " after the prompt.
std::string read_line_q(Console& c, std::string_view prompt);
// Single-key menu: waits for a key whose value is in [low, high] and, when
// given, accepted by `offered`; other keys are ignored.
int menu_choice(Console& c, int low, int high, const std::function<bool(int)>& offered = {});
// "Y or [ Enter ]", single-key form: yes when the key is y or Y.
bool yes_key(Console& c);
// "Y or [ Enter ]", line form: yes when the line is exactly y or Y.
bool yes_line(Console& c, std::string_view prompt);
// Length-checked field: asks again with the same prompt until `fits`.
std::string read_checked(Console& c, std::string_view prompt,
                         const std::function<bool(const std::string&)>& fits);

// ---- tones and pauses ----
void tone(Console& c, int hz, int ticks);
void error_beep(Console& c);      // 600 Hz, 5 ticks
void attention_tone(Console& c);  // 700 Hz, 4 ticks
void editor_beep(Console& c);     // 600 Hz, 6 ticks
void alarm_tones(Console& c);     // 600, 700, 800 Hz for 10, 10, 12 ticks
void short_beep(Console& c);
// Waits `seconds` of clock time (across midnight too); with `key_ends` a
// waiting key ends it early and is consumed.
void pause(Console& c, double seconds, bool key_ends);
// The same wait, ended early by a key that is kept for the next read: a
// wait that comes in the middle of the operator's typing loses no key.
void pause_keeping_key(Console& c, double seconds);

// ---- clock (UTC) ----
std::string date_text(Console& c);  // mm-dd-yyyy
std::string time_text(Console& c);  // hh:mm:ss
double seconds_since_midnight(Console& c);
int clock_year(Console& c);
// Month names as the printouts' date lines spell them: "Jan" ... "March" ...
// "Sept"; "" for a number outside 1 to 12.
std::string month_name(int month);
// The date line of the editors' printouts: month name, a blank, the year
// ("June 1993"), from the clock's date text.
std::string month_and_year(Console& c);

}  // namespace con
