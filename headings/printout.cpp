// "3 - Printout": one page with the date and station call sign, the table
// in four column pairs filled down each pair, and the total.
#include <array>

#include "screens.h"

namespace headings {
namespace {

// The printer columns of each pair's call sign and heading.
struct PairColumns {
  int call_sign;
  int heading;
};
// A call sign has 7 columns before its heading in the first pair and 8 in the others.
constexpr std::array<PairColumns, 4> kPairs = {{{1, 8}, {20, 28}, {40, 48}, {60, 68}}};

// Printed below the total for this one station only.
constexpr const char* kBuiltInCall = "QA3XYZ";
constexpr std::array<const char*, 10> kStationNotes = {"144.100 = 28.096",
                                                       "222.100 = 28.080",
                                                       "903.100 = 28.125",
                                                       "1296.100 = 28.420",
                                                       "2304.100 = 28.523 @ 40 deg. F",
                                                       "2304.100 = 28.515 @ 100 deg. F",
                                                       "3456.100 = 144.046",
                                                       "Q3ZZ 903.083 MHz Beacon",
                                                       "Q3ZZ 1296.080 MHz Beacon",
                                                       "Q3ZZ 2304.037 MHz Beacon"};

void print_cell(con::Console& c, const PairColumns& pair, const std::string& call_sign,
                const std::string& heading) {
  con::ltab(c, pair.call_sign);
  con::lprint(c, call_sign);
  con::ltab(c, pair.heading);
  con::lprint(c, heading);
}

}  // namespace

// Only reads the table, so records print in their present order, sorted or not, with changes not
// yet saved included.
void print_headings_list(con::Console& c, const Headings& h) {
  const BeamTable& table = h.table;
  con::ltab(c, 10);
  con::lprint(c, con::month_and_year(c) + "  " + h.station_call + " Beam Headings List",
              con::End::kLine);
  con::lnew_line(c);
  for (const PairColumns& pair : kPairs) print_cell(c, pair, "Call", "Heading");
  con::lnew_line(c);
  con::lnew_line(c);
  // The extra row takes the remainder of the division, so four pairs of this length hold every
  // record: 10 records give 3 rows, 100 give 26. An empty table still gets one blank row.
  const int rows = table.count / 4 + 1;
  for (int p = 1; p <= rows; ++p) {
    for (int k = 0; k < static_cast<int>(kPairs.size()); ++k) {
      // Records run down a pair before going on to the next. With 10 records in 3 rows, the first
      // row holds 1, 4, 7 and 10, the second 2, 5 and 8.
      const int record = k * rows + p;
      // The last places can lie past the count: with 8 records in 3 rows the fourth pair would
      // start at record 10 and stays empty.
      if (record > table.count) continue;
      print_cell(c, kPairs[k], table.slots[record].call_sign, table.slots[record].heading);
    }
    con::lnew_line(c);
  }
  con::lnew_line(c);
  con::ltab(c, 5);
  con::lprint(c, "Total = ");
  con::lprint_number(c, table.count, con::End::kLine);
  // The match is exact, so a station call in lower case or with a suffix prints no notes.
  if (h.station_call == kBuiltInCall) {
    con::lnew_line(c);
    con::lnew_line(c);
    for (const char* note : kStationNotes) {
      con::ltab(c, 10);
      con::lprint(c, note, con::End::kLine);
    }
  }
  con::form_feed(c);
}

}  // namespace headings
