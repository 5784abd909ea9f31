// Writing the screen model out as coloured UTF-8 text.
#include "terminal/screen_text.h"

#include "terminal/cp437.h"

namespace con {
namespace {

constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string sgr(const Cell& cell) {
  int fg = cell.fg & 15;
  std::string code = "\x1b[0;";
  code += std::to_string(fg < 8 ? 30 + terminal_colour(fg) : 90 + terminal_colour(fg - 8));
  code += ";" + std::to_string(40 + terminal_colour(cell.bg & 7));
  if (cell.fg & kBlink) code += ";5";
  return code + "m";
}

}  // namespace

int terminal_colour(int screen_colour) {
  return kTerminalColour[screen_colour & 7];
}

std::string screen_as_text(const Screen& s) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    std::string current;
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = s.at(row, col);
      std::string code = sgr(cell);
      if (code != current) out += code;
      current = code;
      out += utf8(cp437_to_unicode(cell.ch));
    }
    // Reset before the line end so the next line is not painted.
    out += "\x1b[0m\r\n";
  }
  return out;
}

}  // namespace con
