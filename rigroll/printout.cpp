// "3 - Printout": the date and station call sign, then every band record's
// four lines as they stand in EQUIP.DAT, in table order, and a form feed.
#include <array>

#include "equip_file.h"
#include "screens.h"

namespace rigroll {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {"Jan",  "Feb", "March", "April", "May", "June",
                                                     "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};

// "June 1993" from the clock's mm-dd-yyyy.
std::string date_line(con::Console& c) {
  const std::string date = con::date_text(c);
  const int month = static_cast<int>(con::numeric_value(date.substr(0, 2)));
  const std::string name = month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
  return name + " " + date.substr(date.size() - 4);
}

}  // namespace

void print_equipment_list(con::Console& c, const Rigroll& r) {
  con::ltab(c, 10);
  con::lprint(c, date_line(c) + "  " + r.station_call + " EQUIPMENT LIST", con::End::kLine);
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
