// "3 - Printout": the date and station call sign, then every band record's
// four lines as they stand in EQUIP.DAT, in table order, and a form feed.
#include "equip_file.h"
#include "screens.h"

namespace rigroll {

void print_equipment_list(con::Console& c, const Rigroll& r) {
  con::ltab(c, 10);
  con::lprint(c, con::month_and_year(c) + "  " + r.station_call + " EQUIPMENT LIST",
              con::End::kLine);
  con::lnew_line(c);
  con::lnew_line(c);
  for (int n = 1; n <= r.table.count; ++n) {
    for (const std::string& line : record_lines(r.table.slots[n]))
      con::lprint(c, line, con::End::kLine);
    con::lnew_line(c);
  }
  con::form_feed(c);
}

}  // namespace rigroll
