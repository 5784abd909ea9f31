// SC shows the last 15 QSOs on one screen; SCR shows the whole log, 20 QSOs
// a screen, until the operator quits with Enter or the log ends.
#include "print/screen_listings.h"

namespace kestrel {
namespace {

using con::End;

constexpr int kLastShown = 15;
constexpr int kLeastForAll = 14;
constexpr int kLinesPerScreen = 20;
constexpr char kEnter = '\r';

// Where the columns of a listing stand.
struct Columns {
  int band, time, call, grid, new_grid;
};
constexpr Columns kLastColumns{5, 12, 20, 33, 40};
constexpr Columns kAllColumns{10, 17, 25, 38, 45};

void print_titles(con::Console& c, const Columns& at) {
  print_tab(c, at.band, "Band");
  print_tab(c, at.time, "Time");
  print_tab(c, at.call, "Call");
  print_tab(c, at.grid, "Grid");
  print_tab(c, at.new_grid, "# New Grid", End::kLine);
  con::new_line(c);
}

// The new-grid text is the running grid number and band of a QSO that gave
// a new grid, and nothing for the others.
void print_qso(con::Console& c, const Columns& at, const QsoRecord& qso) {
  print_tab(c, at.band, qso.band);
  print_tab(c, at.time, time_of(qso));
  print_tab(c, at.call, qso.call);
  print_tab(c, at.grid, grid_of(qso));
  print_tab(c, at.new_grid, qso.grid_time.size() > 9 ? qso.grid_time.substr(8) : std::string(),
            End::kLine);
}

void show_last_qsos(Run& run) {
  con::Console& c = run.console;
  print_tab(c, 14, "Last 15 QSOs", End::kLine);
  con::new_line(c);
  print_titles(c, kLastColumns);
  for (int r = run.log.next_record - kLastShown; r < run.log.next_record; ++r) {
    print_qso(c, kLastColumns, run.log.records[r]);
  }
  con::new_line(c);
  con::new_line(c);
  print_bar(c, 14, " Hit any key ");
  con::wait_key(c);
}

void all_qsos_titles(con::Console& c) {
  print_tab(c, 1, "QSO #");
  print_titles(c, kAllColumns);
}

void show_all_qsos(Run& run) {
  con::Console& c = run.console;
  all_qsos_titles(c);
  int lines = 0;
  for (int r = kFirstQsoRecord; r < run.log.next_record; ++r) {
    con::tab(c, 1);
    con::print_number(c, r - kFirstQsoRecord + 1);
    print_qso(c, kAllColumns, run.log.records[r]);
    if (++lines < kLinesPerScreen) continue;
    lines = 0;
    con::new_line(c);
    print_bar(c, 5, " Hit any key ");
    print_bar(c, 30, " Hit [ Enter ] to Quit ");
    if (con::wait_key(c) == std::string(1, kEnter)) return;
    con::clear_screen(c);
    all_qsos_titles(c);
  }
  con::new_line(c);
  print_bar(c, 14, " Hit any key ");
  con::wait_key(c);
}

}  // namespace

void screen_listing(Run& run, bool all_qsos) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  con::clear_screen(c);
  const int least = all_qsos ? kLeastForAll : kLastShown;
  if (qso_total(run.log) >= least) {
    if (all_qsos) {
      show_all_qsos(run);
    } else {
      show_last_qsos(run);
    }
  }
  con::clear_screen(c);
}

}  // namespace kestrel
