// The decodes of the last two periods on one screen, 15 a page like the
// screen listings of QSOs: new grids, then new calls, then the rest. The
// colours WSJT-X shows them in need a setting only the operator can tick.
#include "print/band_listing.h"

#include <algorithm>
#include <set>

namespace kestrel {
namespace {

// Where the columns stand; the Id's only when two WSJT-X are heard.
struct Columns {
  int time = 5, db = 13, call = 18, grid = 32, worth = 39, id = 51;
};
constexpr Columns kAt{};
constexpr int kRowsPerPage = 15;
constexpr size_t kShownCall = 13, kShownId = 28;
constexpr char kEnter = '\r';

// A text from WSJT-X as the screen can show it: printable ASCII, cut short.
std::string on_screen(std::string text, size_t longest) {
  std::replace_if(
      text.begin(), text.end(), [](char ch) { return ch < 32 || ch > 126; }, '?');
  return text.substr(0, longest);
}

void print_titles(con::Console& c, bool with_id) {
  print_tab(c, 14, "WSJT-X decodes of the last two periods, best first", con::End::kLine);
  con::new_line(c);
  print_tab(c, kAt.time, "Time");
  print_tab(c, kAt.db, "dB");
  print_tab(c, kAt.call, "Call");
  print_tab(c, kAt.grid, "Grid");
  print_tab(c, kAt.worth, "Worth");
  if (with_id) print_tab(c, kAt.id, "WSJT-X");
  con::new_line(c);
  con::new_line(c);
}

void print_row(con::Console& c, const DecodeRow& row, bool with_id) {
  print_tab(c, kAt.time, row.time);
  print_tab(c, kAt.db, std::string(row.db.size() < 3 ? 3 - row.db.size() : 0, ' ') + row.db);
  print_tab(c, kAt.call, on_screen(row.call, kShownCall));
  print_tab(c, kAt.grid, row.grid);
  print_tab(c, kAt.worth, row.worth);
  if (with_id) print_tab(c, kAt.id, on_screen(row.id, kShownId));
  con::new_line(c);
}

// False when the operator quits with Enter.
bool next_page(con::Console& c, bool with_id) {
  con::new_line(c);
  print_bar(c, 5, " Hit any key ");
  print_bar(c, 30, " Hit [ Enter ] to Quit ");
  if (con::wait_key(c) == std::string(1, kEnter)) return false;
  con::clear_screen(c);
  print_titles(c, with_id);
  return true;
}

}  // namespace

void band_listing_screen(Run& run) {
  con::Console& c = run.console;
  const std::vector<DecodeRow> rows = band_listing(run.band_activity.watch);
  std::set<std::string> ids;
  for (const DecodeRow& row : rows) ids.insert(row.id);
  const bool with_id = ids.size() > 1;
  con::colour(c, con::kNormalText);
  con::clear_screen(c);
  print_titles(c, with_id);
  if (rows.empty()) print_tab(c, kAt.time, "None on a band of this contest yet.", con::End::kLine);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0 && i % kRowsPerPage == 0 && !next_page(c, with_id)) {
      con::clear_screen(c);
      return;
    }
    print_row(c, rows[i], with_id);
  }
  con::new_line(c);
  print_tab(c, kAt.time,
            "Colours in WSJT-X need \"Accept UDP requests\" ticked: Settings, Reporting.",
            con::End::kLine);
  con::new_line(c);
  print_bar(c, 14, " Hit any key ");
  con::wait_key(c);
  con::clear_screen(c);
}

}  // namespace kestrel
