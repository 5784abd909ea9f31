// Composing a screen update: the changed cells grouped by pen, so that the
// pen the terminal already has is used first and each other pen is set
// once; the cursor moved by the shortest of the terminal's own motions.
#include "terminal/screen_updates.h"

#include <algorithm>
#include <vector>

#include "terminal/cp437.h"
#include "terminal/screen_text.h"

// After the suite's headers: curses.h defines macros that would clash.
#include <curses.h>

namespace con {
namespace {

// Padding ("$<5>") is for terminals of long ago at a given line speed; the
// bytes around it are the control string itself.
std::string without_padding(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end != '\0' && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return without_padding(value);
}

// A control string with its numbers filled in; "" when the terminal lacks it.
std::string with(const std::string& format, int a, int b = 0) {
  if (format.empty()) return "";
  const char* text = tiparm(format.c_str(), a, b);
  return text == nullptr ? "" : text;
}

std::string repeated(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// The shortest of the motions offered; "" stands for one the terminal lacks.
void keep_shorter(std::string& best, bool& found, std::string candidate) {
  if (candidate.empty()) return;
  if (!found || candidate.size() < best.size()) {
    best = std::move(candidate);
    found = true;
  }
}

std::string cell_text(const Cell& cell) {
  return utf8(cp437_to_unicode(cell.ch));
}

}  // namespace

TerminalStrings terminfo_strings() {
  TerminalStrings t;
  t.cup = capability("cup");
  t.hpa = capability("hpa");
  t.cub1 = capability("cub1");
  t.cuf1 = capability("cuf1");
  t.cub = capability("cub");
  t.cuf = capability("cuf");
  t.cr = capability("cr");
  t.sgr0 = capability("sgr0");
  t.setaf = capability("setaf");
  t.setab = capability("setab");
  t.blink = capability("blink");
  t.bold = capability("bold");
  t.rev = capability("rev");
  t.cnorm = capability("cnorm");
  t.civis = capability("civis");
  t.clear_all = capability("clear");
  if (tigetflag("bce") > 0) t.el = capability("el");
  const int colours = tigetnum("colors");
  t.colours = (colours > 0 && !t.setaf.empty() && !t.setab.empty()) ? colours : 0;
  t.wraps_at_once = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  t.rmam = capability("rmam");
  t.smam = capability("smam");
  return t;
}

ScreenUpdates::ScreenUpdates(TerminalStrings strings) : t_(std::move(strings)) {}

ScreenUpdates::Pen ScreenUpdates::pen_of(const Cell& cell) const {
  Pen pen;
  pen.blink = (cell.fg & kBlink) != 0 && !t_.blink.empty();
  const int fg = cell.fg & 15;
  if (t_.colours >= 16) {
    pen.fg = terminal_colour(fg) + (fg >= 8 ? 8 : 0);
    pen.bg = terminal_colour(cell.bg);
  } else if (t_.colours >= 8) {
    pen.fg = terminal_colour(fg);
    pen.bg = terminal_colour(cell.bg);
  } else {
    // No colours: black on a background shows as reverse video.
    pen.rev = (cell.bg & 7) != 0 && fg == 0 && !t_.rev.empty();
  }
  // With 8 colours, bold makes the bright half.
  pen.bold = t_.colours < 16 && fg >= 8 && !t_.bold.empty();
  return pen;
}

void ScreenUpdates::set_pen(std::string& out, const Pen& pen) {
  if (pen_known_ && pen_ == pen) return;
  // Terminals have no way to end blink, bold or reverse alone: the whole
  // pen is reset and set again.
  if (!pen_known_ || (pen_.blink && !pen.blink) || (pen_.bold && !pen.bold) ||
      (pen_.rev && !pen.rev)) {
    out += t_.sgr0;
    pen_ = Pen{};
  }
  if (pen.blink && !pen_.blink) out += t_.blink;
  if (pen.bold && !pen_.bold) out += t_.bold;
  if (pen.rev && !pen_.rev) out += t_.rev;
  if (pen.fg != pen_.fg && pen.fg >= 0) out += with(t_.setaf, pen.fg);
  if (pen.bg != pen_.bg && pen.bg >= 0) out += with(t_.setab, pen.bg);
  pen_ = pen;
  pen_known_ = true;
}

std::string ScreenUpdates::motion_to(int row, int col) const {
  if (row == row_ && col == col_) return "";
  std::string best;
  bool found = false;
  keep_shorter(best, found, with(t_.cup, row - 1, col - 1));
  if (row == row_ && col_ > 0) {
    keep_shorter(best, found, with(t_.hpa, col - 1));
    const int n = col - col_;
    if (n > 0) {
      if (!t_.cuf1.empty()) keep_shorter(best, found, repeated(t_.cuf1, n));
      keep_shorter(best, found, with(t_.cuf, n));
    } else {
      if (!t_.cub1.empty()) keep_shorter(best, found, repeated(t_.cub1, -n));
      keep_shorter(best, found, with(t_.cub, -n));
      if (col == 1) keep_shorter(best, found, t_.cr);
    }
  }
  return best;
}

void ScreenUpdates::move_to(std::string& out, int row, int col) {
  out += motion_to(row, col);
  row_ = row;
  col_ = col;
}

bool ScreenUpdates::write_through(std::string& out, const Screen& next, int col, size_t move_cost) {
  if (!pen_known_ || col_ < 1 || col <= col_) return false;
  std::string text;
  for (int c = col_; c < col; ++c) {
    const Cell& cell = next.at(row_, c);
    if (!(pen_of(cell) == pen_)) return false;
    text += cell_text(cell);
    if (text.size() > move_cost) return false;
  }
  out += text;
  return true;
}

bool ScreenUpdates::blank_to_row_end(const Screen& next, int row, int col, const Pen& pen) const {
  for (int c = col; c <= kCols; ++c) {
    const Cell& cell = next.at(row, c);
    if (cell.ch != ' ' || !(pen_of(cell) == pen)) return false;
  }
  return true;
}

void ScreenUpdates::put_cell(std::string& out, int row, int col, const Cell& cell) {
  if (row == kRows && col == kCols && t_.wraps_at_once) {
    // Written, the last cell would scroll the whole screen up a line.
    if (t_.rmam.empty()) return;
    move_to(out, row, col);
    set_pen(out, pen_of(cell));
    out += t_.rmam + cell_text(cell) + t_.smam;
    row_ = col_ = -1;
    return;
  }
  move_to(out, row, col);
  set_pen(out, pen_of(cell));
  out += cell_text(cell);
  // Past the last column the cursor waits for the next character, in a way
  // that differs from terminal to terminal.
  if (++col_ > kCols) row_ = col_ = -1;
}

void ScreenUpdates::set_cursor_shown(std::string& out, bool shown) {
  if (cursor_shown_ == (shown ? 1 : 0)) return;
  out += shown ? t_.cnorm : t_.civis;
  cursor_shown_ = shown ? 1 : 0;
}

std::string ScreenUpdates::update(const Screen* shown, const Screen& next) {
  std::string out;
  if (!next.cursor_visible) set_cursor_shown(out, false);
  if (shown == nullptr) {
    // Whatever the terminal held goes, outside the 80 x 25 too.
    out += t_.sgr0 + t_.clear_all;
    pen_ = Pen{};
    pen_known_ = true;
    row_ = col_ = 1;
  }
  std::vector<int> changed;
  std::vector<Pen> pens;
  for (int i = 0; i < kRows * kCols; ++i) {
    if (shown != nullptr && shown->cells[i] == next.cells[i]) continue;
    changed.push_back(i);
    pens.push_back(pen_of(next.cells[i]));
  }
  std::vector<bool> done(changed.size(), false);
  for (size_t left = changed.size(); left > 0;) {
    // The pen in use first, then each other pen once, in screen order.
    Pen pen = pens[std::find(done.begin(), done.end(), false) - done.begin()];
    for (size_t k = 0; pen_known_ && k < changed.size(); ++k) {
      if (!done[k] && pens[k] == pen_) {
        pen = pen_;
        break;
      }
    }
    for (size_t k = 0; k < changed.size(); ++k) {
      if (done[k] || !(pens[k] == pen)) continue;
      const int row = changed[k] / kCols + 1;
      const int col = changed[k] % kCols + 1;
      if (row == row_ && col > col_) {
        // A short gap is written over again rather than jumped.
        const size_t motion = motion_to(row, col).size();
        if (write_through(out, next, col, motion)) col_ = col;
      }
      // Changed blanks that run to the row's end: one erase, when the
      // terminal erases in the pen's background.
      size_t tail = k;
      while (tail < changed.size() && changed[tail] / kCols + 1 == row) ++tail;
      if (!t_.el.empty() && tail - k > t_.el.size() && blank_to_row_end(next, row, col, pen)) {
        move_to(out, row, col);
        set_pen(out, pen);
        out += t_.el;
        for (size_t erased = k; erased < tail; ++erased) {
          if (!done[erased]) --left;
          done[erased] = true;
        }
        k = tail - 1;
        continue;
      }
      put_cell(out, row, col, next.cells[changed[k]]);
      done[k] = true;
      --left;
    }
  }
  if (next.cursor_visible) {
    move_to(out, next.row, std::min(next.col, kCols));
    set_cursor_shown(out, true);
  }
  return out;
}

std::string ScreenUpdates::too_small(int cols, int rows) {
  std::string out;
  set_cursor_shown(out, false);
  set_pen(out, pen_of(Cell{' ', kWhite, kBlack}));
  out += t_.clear_all;
  const std::string lines[] = {
      "The terminal is " + std::to_string(cols) + " x " + std::to_string(rows) + ".",
      "Please make it at least", "80 x 25 characters."};
  for (int i = 0; i < 3; ++i) out += with(t_.cup, i, 0) + lines[i];
  row_ = col_ = -1;
  return out;
}

std::string ScreenUpdates::hand_back() {
  std::string out = t_.sgr0;
  forget();
  return out;
}

void ScreenUpdates::forget() {
  pen_known_ = false;
  row_ = col_ = -1;
  cursor_shown_ = -1;
}

}  // namespace con
