// A built program run in a real terminal: a detached tmux session of 80 x 25
// on a socket of its own, started in a fresh temporary directory. A test
// types keys, waits until the pane shows a text, and reads the pane (with
// or without its colours) and the files the program wrote.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "harness/program_run.h"

namespace terminal {

// One character cell of the pane, its colours in the screen's own numbers
// (0 black, 1 blue, 4 red, 15 bright white; -1 the terminal's default).
struct PaneCell {
  std::string text;  // the character, UTF-8
  int fg = -1;
  int bg = -1;
  bool blink = false;
  bool operator==(const PaneCell&) const = default;
};

// The logger's command line in a terminal test: WSJT-X is listened for on a
// free port of the test's own, so that loggers started side by side never
// contend for 2237 and a WSJT-X running on the test machine is never heard.
std::vector<std::string> kestrel_args();

class TmuxRun {
 public:
  // Starts `binary` with `files` in its directory and the command-line
  // `args`. When it ends the pane stays and shows "[exit N, terminal sane]"
  // (or "raw" when the program left the terminal modes changed).
  explicit TmuxRun(const std::string& binary, const harness::Files& files = {},
                   const std::vector<std::string>& args = {});
  ~TmuxRun();
  TmuxRun(const TmuxRun&) = delete;
  TmuxRun& operator=(const TmuxRun&) = delete;

  // Text typed as it stands (UTF-8).
  void type(std::string_view text);
  // Keys by tmux name: "Enter", "Escape", "BSpace", "F1", "Up", "C-c".
  void keys(std::initializer_list<std::string> names);
  // Waits (at most `timeout` seconds) until the pane shows `text`.
  bool wait_for(std::string_view text, double timeout = 15);
  // The pane as text, one line a row; with the lines scrolled off the top
  // when `history` is set.
  std::string screen(bool history = false) const;
  // The pane with tmux's SGR codes for colours and attributes.
  std::string screen_with_colours(bool history = false) const;
  // The cell at (row, col) of the visible pane, counted from 1.
  PaneCell cell(int row, int col) const;
  void resize(int cols, int rows);
  // A tmux format of the pane, such as "#{cursor_flag} #{cursor_x},#{cursor_y}"
  // (the cursor shown, its column and row counted from 0).
  std::string pane_format(const std::string& format) const;
  // Waits (at most `timeout` seconds) until `format` reads `value`, such as
  // "#{window_bell_flag}" reading "1" once the program has rung the bell.
  bool wait_for_format(const std::string& format, const std::string& value, double timeout = 15);
  // Process id of the program (the child of the pane's shell), or -1.
  int program_pid() const;
  std::string file(const std::string& name) const { return dir_.read(name); }
  bool has_file(const std::string& name) const { return dir_.exists(name); }
  const std::string& dir() const { return dir_.path(); }

 private:
  std::string tmux(std::initializer_list<std::string> args) const;

  harness::TempDir dir_;
  std::string socket_;
};

// One answer of the operator: what is typed (a single-key menu takes no
// Enter) and a text the program shows next.
struct Answer {
  std::string typed;
  bool enter = false;
  std::string next;
};
// Gives the answers in order, each once the one before has shown its next
// text; returns "" when all came, else what was typed last and the pane.
std::string give_answers(TmuxRun& run, const std::vector<Answer>& answers);
// The logger's start up to the call-sign prompt: printer off, the station
// data kept, BASE.LOG retrieved for real-time logging. Returns "" or, as
// give_answers does, what did not come.
std::string retrieve_for_real_time(TmuxRun& run, const std::string& base_name);
// The same up to the call-sign prompt of a new June log BASE.LOG in real
// time, on the band typed at the first band prompt.
std::string new_real_time_log(TmuxRun& run, const std::string& base_name, const std::string& band);

// The cells of a pane captured with its colours, row by row.
std::vector<std::vector<PaneCell>> pane_cells(const std::string& captured);

// Runs `binary` with standard input from /dev/null; returns its exit status
// and puts what it wrote to standard error in `error_text`.
int run_without_terminal(const std::string& binary, std::string& error_text);
// The same for `command`, the binary and its arguments, with what it wrote
// to standard output in `output`.
int run_without_terminal(const std::vector<std::string>& command, std::string& output,
                         std::string& error_text);

}  // namespace terminal
