// The refusals RIGROLL answers entries with.
#include "entries.h"

namespace rigroll {

// Shows the refusals of typed entries; the quote check holds its message for two seconds itself,
// while the band-length message returns at once and leaves any pause to its caller.
void two_second_pause(con::Console& c) {
  con::pause(c, 2, false);
}

bool refused_for_quotes(con::Console& c, const std::string& text) {
  if (text.find('"') == std::string::npos) return false;
  con::editor_beep(c);
  con::tab(c, 5);
  con::print(c, "Do not use quotes", con::End::kLine);
  two_second_pause(c);
  return true;
}

void band_length_message(con::Console& c) {
  con::clear_screen(c);
  con::editor_beep(c);
  con::tab(c, 5);
  con::print(c, "Just enter the band, MHz is added by the program.", con::End::kLine);
}

}  // namespace rigroll
