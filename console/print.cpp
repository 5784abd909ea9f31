// The print-item engine shared by the screen and the printer: items that
// stay on the line, end it or move to the next 14-column zone, and tabs.
#include <algorithm>

#include "console.h"

namespace con {
namespace {

// Sends text to one of two sinks, the screen's cells or the printer's pending line. emit puts the
// characters and then applies the item's ending, and to_column pads with spaces; both work from
// the column the sink reports, counted from 1. Printer text gathers in the Console and reaches the
// backend only when its line ends.
constexpr int kZoneWidth = 14;
constexpr int kLastZoneStart = 71;

void scroll_up(Screen& s) {
  // The rows overlap, which is allowed because the move goes towards the front. The last row keeps
  // its old cells until the fill.
  std::move(s.cells.begin() + kCols, s.cells.end(), s.cells.begin());
  Cell blank{' ', static_cast<unsigned char>(s.fg), static_cast<unsigned char>(s.bg)};
  std::fill(s.cells.end() - kCols, s.cells.end(), blank);
}

struct ScreenSink {
  Screen& s;
  int column() const { return s.col; }
  void line_end() {
    s.col = 1;
    if (s.row >= kRows) {
      scroll_up(s);
      s.row = kRows;
    } else {
      ++s.row;
    }
  }
  void put(unsigned char ch) {
    // The wrap waits for the next character: text that ends exactly in column 80 leaves the column
    // at 81, and a line end after it goes down one row, not two.
    if (s.col > kCols) line_end();  // text past column 80 goes on below
    s.at(s.row, s.col) =
        Cell{ch, static_cast<unsigned char>(s.fg), static_cast<unsigned char>(s.bg)};
    ++s.col;
  }
  // Screen zones start at 1, 15, 29, 43, 57 and 71. The next start would be 85, past the edge, so
  // emit ends the line instead.
  bool zone_fits(int next) const { return next <= kLastZoneStart; }
};

struct PrinterSink {
  Console& c;
  int column() const { return c.printer_col; }
  void line_end() {
    c.printer_line += "\r\n";
    c.printer_col = 1;
    c.backend.printer_write(c.printer_line);
    c.printer_line.clear();
  }
  void put(unsigned char ch) {
    c.printer_line += static_cast<char>(ch);
    ++c.printer_col;
  }
  bool zone_fits(int) const { return true; }
};

template <class Sink>
void to_column(Sink& sink, int col) {
  // A column already passed is reached on the next line: from column 30, a move to 10 ends the
  // line and puts nine spaces.
  if (sink.column() > col) sink.line_end();
  while (sink.column() < col) sink.put(' ');
}

template <class Sink>
void emit(Sink& sink, std::string_view text, End end) {
  for (char ch : text) sink.put(static_cast<unsigned char>(ch));
  if (end == End::kLine) {
    sink.line_end();
  } else if (end == End::kZone) {
    // From column 5 this is (4 / 14 + 1) * 14 + 1 = 15. From 15, itself a zone start, it is 29, so
    // an item ending in a zone always moves on.
    int next = ((sink.column() - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    if (sink.zone_fits(next)) {
      to_column(sink, next);
    } else {
      sink.line_end();
    }
  }
}

}  // namespace

void clear_screen(Console& c) {
  Screen& s = c.screen;
  // A blank shows only its background. Its foreground is the normal text's,
  // never a blink left set by the last item (which some terminals show on
  // a blank as a brighter background), so the text around it and the blank
  // share one pen on the terminal.
  Cell blank{' ', kNormalText.fg, static_cast<unsigned char>(s.bg)};
  s.cells.fill(blank);
  s.row = 1;
  s.col = 1;
}

void colour(Console& c, int fg, int bg) {
  // The masks keep the values to 0-31 and 0-7, so both fit the unsigned char of a cell.
  c.screen.fg = fg & 31;
  c.screen.bg = bg & 7;
}

void colour(Console& c, Colours colours) {
  colour(c, colours.fg, colours.bg);
}

void locate(Console& c, int row, int col) {
  c.screen.row = std::clamp(row, 1, kRows);
  c.screen.col = std::clamp(col, 1, kCols);
}

void locate(Console& c, int row) {
  c.screen.row = std::clamp(row, 1, kRows);
}

void print(Console& c, std::string_view text, End end) {
  ScreenSink sink{c.screen};
  emit(sink, text, end);
}

void print_number(Console& c, double value, End end) {
  print(c, numeric_text(value) + " ", end);
}

void new_line(Console& c) {
  print(c, "", End::kLine);
}

void tab(Console& c, int col) {
  ScreenSink sink{c.screen};
  to_column(sink, std::clamp(col, 1, kCols));
}

void print_tab(Console& c, int col, std::string_view text, End end) {
  tab(c, col);
  print(c, text, end);
}

void print_at(Console& c, int row, int col, std::string_view text, End end) {
  locate(c, row, col);
  print(c, text, end);
}

void print_line(Console& c, int col, std::string_view text) {
  print_tab(c, col, text, End::kLine);
}

void print_bar(Console& c, int col, std::string_view text, End end) {
  tab(c, col);
  colour(c, kHighlight);
  print(c, text);
  colour(c, kNormalText);
  // The ending comes after the return to normal colours, so that neither zone padding nor a row
  // scrolled in takes the highlight.
  if (end != End::kStay) print(c, "", end);
}

void draw_box(Console& c, int top, int left, int bottom, int right) {
  // The columns strictly between the corners: left 1 and right 80 give 78.
  const int run = right - left - 1;
  locate(c, top, left);
  print(c, "\xC9" + repeat('\xCD', run) + "\xBB");
  for (int r = top + 1; r < bottom; ++r) {
    locate(c, r, left);
    print(c, "\xBA");
    locate(c, r, right);
    print(c, "\xBA");
  }
  locate(c, bottom, left);
  print(c, "\xC8" + repeat('\xCD', run) + "\xBC");
}

std::string row_text(const Screen& s, int row) {
  std::string text(kCols, ' ');
  for (int col = 1; col <= kCols; ++col) text[col - 1] = static_cast<char>(s.at(row, col).ch);
  return text;
}

void lprint(Console& c, std::string_view text, End end) {
  PrinterSink sink{c};
  emit(sink, text, end);
}

void lprint_number(Console& c, double value, End end) {
  lprint(c, numeric_text(value) + " ", end);
}

void lnew_line(Console& c) {
  lprint(c, "", End::kLine);
}

void ltab(Console& c, int col) {
  PrinterSink sink{c};
  // Only the low end is limited, while a screen tab also stops at kCols.
  to_column(sink, std::max(col, 1));
}

void lprint_tab(Console& c, int col, std::string_view text, End end) {
  ltab(c, col);
  lprint(c, text, end);
}

void form_feed(Console& c) {
  // The line end is what sends the form feed on to the backend, behind any text still pending on
  // the line.
  lprint(c, "\f", End::kLine);
}

}  // namespace con
