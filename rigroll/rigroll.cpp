// RIGROLL, the equipment-list editor: start-up, then the main menu until
// "4 - Exit program". The file agrees with the table whenever the menu shows.
#include "rigroll.h"

#include "screens.h"

namespace rigroll {
namespace {

enum MenuItem { kEdit = 1, kAdd = 2, kPrintout = 3, kExit = 4 };

MenuItem main_menu(con::Console& c) {
  for (;;) {
    con::clear_screen(c);
    con::new_line(c);
    con::print(c, "1 - Edit/check records", con::End::kLine);
    con::print(c, "2 - Add Bands", con::End::kLine);
    con::print(c, "3 - Printout", con::End::kLine);
    con::print(c, "4 - Exit program", con::End::kLine);
    con::new_line(c);
    int choice = con::key_value(con::wait_key(c));
    if (choice >= kEdit && choice <= kExit) return static_cast<MenuItem>(choice);
  }
}

}  // namespace

int rigroll_main(con::Console& c) {
  Rigroll r;
  start_up(c, r);
  for (;;) {
    switch (main_menu(c)) {
      case kEdit:
        edit_records(c, r);
        break;
      case kAdd:
        add_bands(c, r);
        break;
      case kPrintout:
        print_equipment_list(c, r);
        break;
      case kExit:
        con::end_program(0);
    }
  }
}

}  // namespace rigroll
