// After a log is retrieved: the contest title box and, with the printer in
// use, the offer to re-print the entire log.
#include <string>

#include "startup/startup_steps.h"

namespace kestrel {
namespace {

using con::End;

void show_title_box(con::Console& c, const std::string& title) {
  const int length = static_cast<int>(title.size());
  const std::string run = con::repeat('\xCD', length + 2);
  con::clear_screen(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "\xC9" + run + "\xBB", End::kLine);
  con::tab(c, 5);
  con::print(c, "\xBA");
  con::tab(c, 7);
  con::print(c, title);
  con::tab(c, length + 8);
  con::print(c, "\xBA", End::kLine);
  con::tab(c, 5);
  con::print(c, "\xC8" + run + "\xBC", End::kLine);
  con::new_line(c);
  con::new_line(c);
}

}  // namespace

PrintoutStart offer_reprint(Run& run) {
  con::Console& c = run.console;
  show_title_box(c, run.log.records[kHeaderRecord].band);
  if (!run.settings.printer_in_use) return PrintoutStart::kWhereItWas;
  con::print(c, "Re-print the entire log  [ Y ]  or continue where you left off  [ Enter ]",
             End::kLine);
  const bool reprint = con::yes_key(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "Wait", End::kLine);
  return reprint ? PrintoutStart::kWholeLogAgain : PrintoutStart::kWhereItWas;
}

}  // namespace kestrel
