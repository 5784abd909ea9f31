// The bytes that bring a terminal from the screen it shows to the next one,
// composed from the terminal's own description. The terminal's pen (its
// colours and blink) and cursor are remembered between updates, so an
// update sets only what changes; nothing is reset until the terminal is
// handed back.
#pragma once

#include <string>

#include "console.h"

namespace con {

// The control strings of one terminal type, as its terminfo entry has them
// (padding taken out; "" where the terminal lacks one).
struct TerminalStrings {
  std::string cup;         // the cursor to a row and column, counted from 0
  std::string hpa;         // the cursor to a column of its row
  std::string cub1, cuf1;  // one column left, right
  std::string cub, cuf;    // n columns left, right
  std::string cr;          // to column 1
  std::string sgr0;        // normal pen in the terminal's own colours
  std::string setaf, setab;
  std::string blink, bold, rev;
  std::string cnorm, civis;  // cursor shown, hidden
  std::string clear_all;     // the whole screen blank, cursor home
  // el: blanks from the cursor to the row's end; used only when the terminal
  // fills them with the background colour set (bce).
  std::string el;
  int colours = 0;  // 0 when the terminal shows none
  // The bottom-right cell scrolls the screen when written (margins that
  // wrap at once); it is then left alone unless rmam turns wrapping off.
  bool wraps_at_once = false;
  std::string rmam, smam;
};

// Reads the strings of the terminal that ncurses has set up.
TerminalStrings terminfo_strings();

class ScreenUpdates {
 public:
  explicit ScreenUpdates(TerminalStrings strings);

  // The bytes that turn what the terminal shows (`shown`, when known) into
  // `next`, with the cursor where `next` wants it. Pass null after the
  // terminal may have lost what it showed: every cell is sent.
  std::string update(const Screen* shown, const Screen& next);
  // The three lines shown while the terminal is too small for the screen,
  // in white on black.
  std::string too_small(int cols, int rows);
  // Normal pen, cursor shown: the terminal as the program found it, to be
  // said before it is handed back. The next update starts from nothing known.
  std::string hand_back();
  // Pen, cursor and visibility no longer known (after another program or
  // the terminal library wrote to the terminal).
  void forget();

 private:
  struct Pen {
    int fg = -1;  // terminal colour number; -1 the terminal's own
    int bg = -1;
    bool blink = false, bold = false, rev = false;
    bool operator==(const Pen&) const = default;
  };
  Pen pen_of(const Cell& cell) const;
  void set_pen(std::string& out, const Pen& pen);
  std::string motion_to(int row, int col) const;
  void move_to(std::string& out, int row, int col);
  void put_cell(std::string& out, int row, int col, const Cell& cell);
  void set_cursor_shown(std::string& out, bool shown);
  // True when the cells from the cursor up to `col` of its row can be
  // written again in the pen now set, for no more bytes than a move.
  bool write_through(std::string& out, const Screen& next, int col, size_t move_cost);
  // True when `next` holds blanks in `pen` from `col` to the row's end.
  bool blank_to_row_end(const Screen& next, int row, int col, const Pen& pen) const;

  TerminalStrings t_;
  bool pen_known_ = false;
  Pen pen_;
  int row_ = -1, col_ = -1;  // cursor, from 1; -1 unknown
  int cursor_shown_ = -1;    // -1 unknown
};

}  // namespace con
