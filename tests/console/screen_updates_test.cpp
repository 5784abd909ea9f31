// Screen updates composed from a terminal's control strings: replayed on a
// small model of that terminal, every update leaves exactly the screen
// asked for, whatever came before; a typed key costs a few bytes and the
// pen is kept from one update to the next.
#include "terminal/screen_updates.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "terminal/cp437.h"

namespace {

// The control strings of xterm-256color, as its terminfo entry has them.
con::TerminalStrings xterm() {
  con::TerminalStrings t;
  t.cup = "\x1b[%i%p1%d;%p2%dH";
  t.hpa = "\x1b[%i%p1%dG";
  t.cub1 = "\b";
  t.cuf1 = "\x1b[C";
  t.cub = "\x1b[%p1%dD";
  t.cuf = "\x1b[%p1%dC";
  t.cr = "\r";
  t.sgr0 = "\x1b(B\x1b[m";
  t.setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  t.setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  t.blink = "\x1b[5m";
  t.bold = "\x1b[1m";
  t.rev = "\x1b[7m";
  t.cnorm = "\x1b[?12l\x1b[?25h";
  t.civis = "\x1b[?25l";
  t.clear_all = "\x1b[H\x1b[2J";
  t.el = "\x1b[K";
  t.colours = 256;
  return t;
}

// What a cell of the model terminal shows: the character and its pen
// (terminal colours, -1 the terminal's own; blink).
struct Shown {
  std::string ch = " ";
  int fg = -1, bg = -1;
  bool blink = false;
  bool operator==(const Shown&) const = default;
};

// Just enough of xterm to replay what the updates send.
struct ModelTerminal {
  Shown cells[con::kRows][con::kCols];
  int row = 0, col = 0;
  Shown pen;

  void play(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b && bytes.compare(i, 3, "\x1b(B") == 0) {
        i += 3;
      } else if (b == 0x1b) {
        ASSERT_EQ(bytes[i + 1], '[') << i;
        size_t end = bytes.find_first_of("HGCDmKJhl", i + 2);
        ASSERT_NE(end, std::string::npos);
        control(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end + 1;
      } else if (b == '\b') {
        --col, ++i;
      } else if (b == '\r') {
        col = 0, ++i;
      } else {
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        Shown cell = pen;
        cell.ch = bytes.substr(i, n);
        if (col < con::kCols) cells[row][col] = cell;
        col = std::min(col + 1, con::kCols);
        i += n;
      }
    }
  }

  void control(const std::string& args, char final) {
    std::vector<int> n;
    for (size_t at = 0; at <= args.size();) {
      const size_t semi = std::min(args.find(';', at), args.size());
      n.push_back(args[at] == '?' ? -1 : std::atoi(args.substr(at, semi - at).c_str()));
      at = semi + 1;
    }
    const int first = n.empty() || n[0] <= 0 ? 1 : n[0];
    if (final == 'H') row = args.empty() ? 0 : n[0] - 1, col = args.empty() ? 0 : n[1] - 1;
    if (final == 'G') col = first - 1;
    if (final == 'C') col += first;
    if (final == 'D') col -= first;
    if (final == 'K') {
      for (int c = col; c < con::kCols; ++c) cells[row][c] = {" ", -1, pen.bg, false};
    }
    if (final == 'J') {
      for (auto& line : cells)
        for (Shown& cell : line) cell = {" ", -1, pen.bg, false};
    }
    if (final != 'm') return;
    for (int code : n) {
      if (code == 0) pen = Shown{};
      if (code == 5) pen.blink = true;
      if (code >= 30 && code <= 37) pen.fg = code - 30;
      if (code >= 90 && code <= 97) pen.fg = code - 90 + 8;
      if (code >= 40 && code <= 47) pen.bg = code - 40;
    }
  }
};

// The screen model as the terminal should show it. A blank's foreground
// does not show, so it is not compared (an erased blank has none).
void expect_shows(const ModelTerminal& t, const con::Screen& s) {
  const int kTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int r = 1; r <= con::kRows; ++r) {
    for (int c = 1; c <= con::kCols; ++c) {
      const con::Cell& cell = s.at(r, c);
      Shown want{con::utf8(con::cp437_to_unicode(cell.ch)),
                 kTerminal[cell.fg & 7] + ((cell.fg & 8) ? 8 : 0), kTerminal[cell.bg & 7],
                 (cell.fg & con::kBlink) != 0};
      Shown got = t.cells[r - 1][c - 1];
      if (cell.ch == ' ' && !want.blink) got.fg = want.fg;
      ASSERT_EQ(got, want) << "row " << r << " column " << c;
    }
  }
}

TEST(ScreenUpdates, EveryUpdateLeavesTheScreenAskedForWhateverCameBefore) {
  std::mt19937 random(28);
  con::ScreenUpdates updates(xterm());
  ModelTerminal terminal;
  con::Screen shown;
  terminal.play(updates.update(nullptr, shown));
  expect_shows(terminal, shown);
  const con::Cell kinds[] = {{' ', 15, 1}, {'A', 15, 1}, {'_', 30, 1}, {' ', 30, 1},
                             {201, 15, 4}, {'7', 0, 7},  {'x', 23, 0}, {' ', 15, 4}};
  for (int round = 0; round < 200; ++round) {
    con::Screen next = shown;
    // A few cells here and there, or whole stretches of rows, as screens change.
    const int changes = round % 3 == 0 ? 600 : 1 + static_cast<int>(random() % 12);
    for (int k = 0; k < changes; ++k) {
      next.cells[random() % next.cells.size()] = kinds[random() % std::size(kinds)];
    }
    if (round % 7 == 0) {
      for (int c = 1 + static_cast<int>(random() % 80); c <= con::kCols; ++c)
        next.at(1 + static_cast<int>(random() % 25), c) = kinds[0];
    }
    terminal.play(updates.update(&shown, next));
    expect_shows(terminal, next);
    if (HasFatalFailure()) return;
    shown = next;
  }
}

TEST(ScreenUpdates, AKeyAtThePromptSetsOnlyThePenThatChangesAndLeavesItSet) {
  con::ScreenUpdates updates(xterm());
  con::Screen before;
  before.at(24, 11) = {'>', 30, 1};
  updates.update(nullptr, before);
  con::Screen typed = before;
  typed.at(24, 11) = {'Q', 15, 1};
  typed.at(24, 12) = {'_', 30, 1};
  // The marker's blinking yellow is still set: the marker first, back one
  // column, the reset that ends blink and the normal text's pen.
  EXPECT_EQ(updates.update(&before, typed), "_\b\b\x1b(B\x1b[m\x1b[97m\x1b[44mQ");
  con::Screen next = typed;
  next.at(24, 12) = {'1', 15, 1};
  next.at(24, 13) = {'_', 30, 1};
  // The normal pen is still set: no reset at all.
  EXPECT_EQ(updates.update(&typed, next), "1\x1b[5m\x1b[93m_");
  EXPECT_EQ(updates.update(&next, next), "") << "nothing changed, nothing sent";
  EXPECT_EQ(updates.hand_back(), "\x1b(B\x1b[m");
}

}  // namespace
