// Page layout shared by the log-sheet printouts: page headers, page line
// texts, page counts and the page break before a line on a full page.
#pragma once

#include <string>

#include "run.h"

namespace kestrel {

// Where the header's last two column titles stand.
struct HeaderColumns {
  int grid_rcvd;
  int new_grids;
};
constexpr HeaderColumns kFirstPage{50, 64};
constexpr HeaderColumns kEntryOrderContinued{50, 65};
constexpr HeaderColumns kByBandContinued{51, 65};

// "Please wait" and "LOG Printout in progress" on the screen, from the
// cursor's line.
void show_log_printout_in_progress(con::Console& c);

// The page line texts.
std::string entry_order_page_line(int page, int total_pages);
std::string page_line_without_total(int page);
std::string by_band_page_line(int page, int total_pages);
std::string by_band_page_line_blank();

// The seven-line page header; sets the page line counter to 7.
void print_page_header(Run& run, const std::string& page_line, HeaderColumns columns);

// Pages for a number of QSO lines (at least one page).
int pages_for(int qsos);
// Pages each band in use prints by band (a band in use without QSOs still
// prints one sheet), indexed by band.
PerBand pages_per_band(const LogTables& log);
int total_of(const PerBand& pages);

// The date of the printout's UTC day.
const std::string& utc_day_date(const Run& run);
// The band column of a log line: the band text, and on the first line of a
// new UTC day the band filler and that day's date.
std::string log_band_column(const Run& run, const QsoRecord& qso, bool new_day);

// A page that is full is closed only when another line follows it, so that
// a printout ending on a full page does not eject a sheet holding only a
// header. `continuation` prints the header of the next page.
template <class Header>
void break_page_if_full(Run& run, Header continuation) {
  if (!page_is_full(run.printout)) return;
  ++run.printout.page;
  con::form_feed(run.console);
  continuation();
}

}  // namespace kestrel
