// A small program for the terminal tests and the idle measurement: a box,
// a degree sign, a light shade and coloured text; a typed line echoed; then
// a poll loop with a running clock that shows each key's code until Esc
// (P also prints a line, B sounds the error beep).
#include <string>

#include "console.h"
#include "terminal/terminal_backend.h"

namespace {

void draw_demo_screen(con::Console& c) {
  con::colour(c, con::kBrightWhite, con::kBlue);
  con::clear_screen(c);
  con::draw_box(c, 2, 10, 6, 50);
  con::locate(c, 3, 12);
  con::colour(c, con::kBrightWhite, con::kRed);
  con::print(c, " Terminal check ");
  con::colour(c, con::kBrightWhite, con::kBlue);
  con::locate(c, 4, 12);
  con::print(c, "Heading 270\xF8 ");
  con::colour(c, con::kYellow, con::kBlue);
  con::print(c, "\xB0\xB0\xB0\xB0");
  con::locate(c, 5, 12);
  con::colour(c, con::kBlink + con::kWhite, con::kBlack);
  con::print(c, " New Grid ");
  con::colour(c, con::kBlack, con::kWhite);
  con::print(c, " Quit ");
  con::colour(c, con::kBrightWhite, con::kBlue);
}

std::string key_codes(const std::string& key) {
  std::string text = "Key";
  for (char ch : key) text += " " + std::to_string(static_cast<unsigned char>(ch));
  return text + ".";
}

int demo(con::Console& c) {
  draw_demo_screen(c);
  con::locate(c, 8, 1);
  std::string call = con::read_line(c, "Call sign: ");
  con::print(c, "Logged " + con::upper_case(call), con::End::kLine);
  con::print(c, "Press keys; Esc ends.", con::End::kLine);
  for (;;) {
    con::locate(c, 1, 72);
    con::print(c, con::time_text(c));
    std::string key = con::poll_key(c);
    if (key == "\x1b") break;
    if (key.empty()) continue;
    if (key == "p") con::lprint(c, "Printer check 270\xF8", con::End::kLine);
    if (key == "b") con::error_beep(c);
    con::locate(c, 11, 1);
    con::print(c, key_codes(key) + con::spaces(20));
  }
  con::locate(c, 13, 1);
  con::print(c, "73, the demo ends.", con::End::kLine);
  return 0;
}

}  // namespace

int main() {
  return con::run_in_terminal("terminal_demo", demo);
}
