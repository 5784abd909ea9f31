// The state of the printed log: page, line, UTC day and the print menu flags.
#pragma once

namespace kestrel {

struct PrintoutState {
  int page = 1;            // log page number
  int page_line = 7;       // page line counter; a new page at 57
  int utc_day = 1;         // UTC day index 1 to 3
  bool from_menu = false;  // menu-printout flag
  bool no_page_numbers = false;
  bool several_days_warning = false;
  int total_pages = 0;              // page count shown by the entry-order printout from the menu
  bool club_sheet_printed = false;  // the club sheet comes with the first summary sheet only
};

}  // namespace kestrel
