// The grid sheets: band by band, the QSOs that brought a new grid, with the
// band's running grid number, then the band's QSO and grid totals. The
// bands follow each other on continuous sheets.
#include "print/grid_sheets.h"

#include <algorithm>

namespace kestrel {
namespace {

using con::End;

constexpr int kPageFull = 55;
constexpr const char* kDottedLeader = " . . . . . . .";

void show_printing_screen(con::Console& c) {
  con::clear_screen(c);
  con::new_line(c);
  con::print(c, "Please wait", End::kLine);
  con::new_line(c);
  con::print(c, "Printout in progress", End::kLine);
}

void print_band(Run& run, int band, int& page_line) {
  con::Console& c = run.console;
  const double mhz = run.log.band_mhz[band];
  con::lnew_line(c);
  con::lprint(c, con::numeric_text(mhz) + " MHz", End::kZone);
  con::lprint(c, "Grid", End::kZone);
  con::lprint(c, "# New Grids", End::kLine);
  con::lnew_line(c);
  for (int r = kFirstQsoRecord; r <= last_qso_record(run.log); ++r) {
    const QsoRecord& qso = run.log.records[r];
    if (con::numeric_value(qso.band) != mhz) continue;
    if (has_new_grid_marker(qso)) {
      ++page_line;
      lprint_tab(c, 2, qso.call);
      lprint_tab(c, 15, grid_of(qso));
      lprint_tab(c, 19, kDottedLeader);
      lprint_tab(c, 33, "  " + qso.grid_time.substr(std::min<size_t>(8, qso.grid_time.size()), 3),
                 End::kLine);
    }
    if (page_line >= kPageFull) {
      con::form_feed(c);
      lprint_tab(c, 5, con::numeric_text(mhz) + "  MHz con't", End::kLine);
      con::lnew_line(c);
      page_line = 2;
    }
  }
  page_line += 6;
  con::lnew_line(c);
  lprint_tab(c, 2, "Total QSOs = ");
  con::lprint_number(c, run.log.qso_count[band]);
  lprint_tab(c, 25, "Grids = ");
  // Two-digit counts stand one column further left, so the units line up.
  con::ltab(c, run.log.grid_count[band] > 9 ? 34 : 35);
  con::lprint_number(c, run.log.grid_count[band], End::kLine);
  con::lnew_line(c);
  con::lnew_line(c);
  ++page_line;
}

}  // namespace

void print_grid_sheets(Run& run) {
  con::Console& c = run.console;
  show_printing_screen(c);
  lprint_tab(c, 2, run.contest.title);
  lprint_tab(c, 33, run.station.call);
  lprint_tab(c, 45, run.station.grid);
  lprint_tab(c, 60, "GRID SHEETS", End::kLine);
  int page_line = 5;
  con::lnew_line(c);
  for (int b = 1; b <= kBandCount; ++b) {
    if (run.log.band_in_use[b] == 1) print_band(run, b, page_line);
  }
  con::form_feed(c);
}

}  // namespace kestrel
