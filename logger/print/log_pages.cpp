// Page headers, page line texts and page counts of the log sheets.
#include "print/log_pages.h"

#include <algorithm>

namespace kestrel {
namespace {

using con::End;

// Lays out the log sheets and keeps count of where the printout stands. The page line functions
// build the text that print_page_header puts at the top, and pages_per_band with total_of gives
// the totals shown in it. run.printout holds page, line and UTC day: a header resets the line, and
// place_printout_after_load works all three out again from a loaded log without printing.
constexpr int kSheetWidth = 80;  // columns of a printed sheet

std::string printed_number(int n) {
  return con::numeric_text(n) + " ";
}

// The page line stands at column 52; one of a printout of 100 pages or
// more would pass column 80 there and starts as far left as it must.
int page_line_column(const std::string& page_line) {
  // A line of 29 characters from column 52 ends exactly at column 80; one of 31 starts at 81 - 31
  // = 50.
  return std::min(52, kSheetWidth + 1 - static_cast<int>(page_line.size()));
}

}  // namespace

void show_log_printout_in_progress(con::Console& c) {
  print_line(c, 5, "Please wait");
  con::new_line(c);
  print_line(c, 5, "LOG Printout in progress");
}

std::string entry_order_page_line(int page, int total_pages) {
  return "LOG  Page" + printed_number(page) + "of" + printed_number(total_pages) + "Pages";
}

std::string page_line_without_total(int page) {
  return "LOG  Page" + printed_number(page) + "of     Pages";
}

std::string by_band_page_line(int page, int total_pages) {
  // Has four more blanks than the entry-order line for the same numbers.
  return "LOG  Page " + printed_number(page) + " of " + printed_number(total_pages) + " Pages";
}

std::string by_band_page_line_blank() {
  return "LOG  Page     of     Pages";
}

void print_page_header(Run& run, const std::string& page_line, HeaderColumns columns) {
  con::Console& c = run.console;
  lprint_tab(c, page_line_column(page_line), page_line, End::kLine);
  con::lnew_line(c);
  lprint_tab(c, 2, run.contest.title);
  lprint_tab(c, 33, run.station.call);
  lprint_tab(c, 45, run.station.grid, End::kLine);
  con::lnew_line(c);
  lprint_tab(c, 5, "MHz.", End::kLine);
  lprint_tab(c, 5, "Band");
  lprint_tab(c, 19, "UTC Time");
  lprint_tab(c, 34, "Stn Worked");
  lprint_tab(c, columns.grid_rcvd, "Grid Rcvd");
  lprint_tab(c, columns.new_grids, "# New Grids", End::kLine);
  lprint_tab(c, 11, utc_day_date(run), End::kLine);
  // Without this reset the page would still count as full, and every following line would start a
  // new sheet.
  run.printout.page_line = kFirstPrintedLine;
}

int pages_for(int qsos) {
  // Rounds up: one QSO more than a full page makes 2 pages. No QSOs would give 0, which max raises
  // to 1.
  return std::max(1, (qsos + kQsoLinesPerPage - 1) / kQsoLinesPerPage);
}

PerBand pages_per_band(const LogTables& log) {
  // Bands not in use stay at 0, so sums over all bands need no test for them.
  PerBand pages{};
  for (int b = 1; b <= kBandCount; ++b) {
    if (log.band_in_use[b] == 1) pages[b] = pages_for(log.qso_count[b]);
  }
  return pages;
}

int total_of(const PerBand& pages) {
  int total = 0;
  for (int b = 1; b <= kBandCount; ++b) total += pages[b];
  return total;
}

void place_printout_after_load(PrintoutState& printout, const LogTables& log) {
  printout.page = 1;
  printout.page_line = kFirstPrintedLine;
  printout.utc_day = 1;
  // A QSO on no band of the table was never printed.
  for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
    if (band_index_of(log, log.records[r].band) == 0) continue;
    // The first QSO has no earlier one to compare with, so it stays on day 1.
    if (r != kFirstQsoRecord &&
        starts_next_day(time_of(log.records[r - 1]), time_of(log.records[r]))) {
      move_to_next_utc_day(printout.utc_day);
    }
    ++printout.page_line;
    // Only the counters turn the page here; no form feed or header goes out.
    if (page_is_full(printout)) {
      ++printout.page;
      printout.page_line = kFirstPrintedLine;
    }
  }
}

const std::string& utc_day_date(const Run& run) {
  // The clamp keeps the index inside the contest's dates: a day past the last shows the last date.
  return run.contest.day_date[std::clamp(run.printout.utc_day, 1, kLastUtcDay)];
}

std::string log_band_column(const Run& run, const QsoRecord& qso, bool new_day) {
  if (!new_day) return qso.band;
  return qso.band + band_filler_of(qso.band) + utc_day_date(run);
}

}  // namespace kestrel
