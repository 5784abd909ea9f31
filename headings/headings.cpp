// HEADINGS, the beam-heading editor: start-up, then the main menu until
// "5 - Exit program". The file agrees with the table whenever the menu shows.
#include "headings.h"

#include "screens.h"

namespace headings {
namespace {

enum MenuItem { kEdit = 1, kAdd, kPrintout, kSort, kExit };

MenuItem main_menu(con::Console& c) {
  for (;;) {
    con::clear_screen(c);
    con::new_line(c);
    con::print(c, "1 - Edit/check Records", con::End::kLine);
    con::print(c, "2 - Add Records", con::End::kLine);
    con::print(c, "3 - Printout", con::End::kLine);
    con::print(c, "4 - Alpha sort Calls", con::End::kLine);
    con::print(c, "5 - Exit program", con::End::kLine);
    con::new_line(c);
    const int choice = con::key_value(con::wait_key(c));
    if (choice >= kEdit && choice <= kExit) return static_cast<MenuItem>(choice);
  }
}

}  // namespace

int headings_main(con::Console& c) {
  Headings h;
  start_up(c, h);
  for (;;) {
    switch (main_menu(c)) {
      case kEdit:
        edit_records(c, h);
        break;
      case kAdd:
        add_records(c, h);
        break;
      case kPrintout:
        print_headings_list(c, h);
        break;
      case kSort:
        alpha_sort(c, h);
        break;
      case kExit:
        con::end_program(0);
    }
  }
}

}  // namespace headings
