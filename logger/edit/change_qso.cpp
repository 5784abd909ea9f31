// Menu choice 2 of log changes: the band, time, call sign or grid of a
// logged QSO, several changes one after another on the change screen.
#include <algorithm>

#include "edit/edit_session.h"
#include "edit/log_markers.h"

namespace kestrel::edit {
namespace {

using con::End;

// What a change leads to: the change screen again, or the edit menu.
enum class Next { kChangeScreen, kMenu };

// The record to change, asked below the menu; 0 to go back to the menu.
int find_qso_to_change(Session& s) {
  con::Console& c = s.console();
  for (;;) {
    std::string call = read_call(s, "Enter call of station to be changed ");
    if (call.empty()) return 0;
    std::string band =
        s.sprint() ? s.run.contest.sprint_band : con::read_line(c, "Enter band of that call ");
    if (int record = find_qso(s.log(), call, band)) return record;
    con::error_beep(c);
    con::print(c, call + " record not found", End::kLine);
    con::new_line(c);
  }
}

// The change screen; returns the key's numeric value, 5 for Enter.
int change_screen_choice(Session& s, const QsoRecord& qso) {
  con::Console& c = s.console();
  con::clear_screen(c);
  con::new_line(c);
  con::print(c, qso.band);
  con::tab(c, 7);
  con::print(c, time_of(qso));
  con::tab(c, 13);
  con::print(c, qso.call);
  con::tab(c, 25);
  con::print(c, grid_of(qso), End::kLine);
  con::new_line(c);
  con::print(c, "Enter which change", End::kLine);
  con::print(c, s.sprint() ? "* - Band change not allowed" : "1 - Change band", End::kLine);
  for (const char* item :
       {"2 - Change time", "3 - Change call", "4 - Change grid", "5 - Done changes"}) {
    con::print(c, item, End::kLine);
  }
  std::string key = con::wait_key(c);
  con::new_line(c);
  return key == "\r" ? 5 : con::key_value(key);
}

// Nothing in the record changes until the dupe check has passed. The repair then runs on the
// stored new band and covers both bands.
Next change_band(Session& s, int record) {
  con::Console& c = s.console();
  QsoRecord& qso = s.log().records[record];
  con::print(c, "Band was " + qso.band, End::kLine);
  std::optional<std::string> typed = read_valid_band(s, "Correct band is ", true);
  if (!typed) return Next::kChangeScreen;
  const std::string band = usual_band_text(s, *typed);
  // The same band must leave here, since is_dupe would find this very QSO and refuse it. Both
  // texts are in the usual form, so "0144" typed for a QSO on "144" counts as no change.
  if (band == qso.band) return Next::kChangeScreen;
  s.log().band_in_use[band_index_of(s.log(), band)] = 1;
  if (is_dupe(s, qso.call, band)) return Next::kChangeScreen;
  // Kept because the repair needs the band the QSO has left, and qso.band is overwritten below.
  const std::string old_band = qso.band;
  qso.grid_time = field_for(s.log(), record, band, qso.grid_time);
  qso.band = band;
  index_log(s.log());
  repair_after_band_change(s.log(), record, old_band);
  s.changes_pending = true;
  return Next::kChangeScreen;
}

// A new time alters neither band, grid nor record order, so the markers stand and no repair
// follows.
Next change_time(Session& s, int record) {
  con::Console& c = s.console();
  QsoRecord& qso = s.log().records[record];
  con::print(c, "Time was " + time_of(qso), End::kLine);
  for (;;) {
    std::string time = read_time(s, "Enter correct time ", true);
    if (time.empty()) return Next::kChangeScreen;
    // Record 0 means "not found", so record - 1 is a valid index even for the first QSO. That one
    // has no predecessor and takes any time; after a QSO at 1230, 1230 passes and 1229 is refused.
    const QsoRecord& previous = s.log().records[record - 1];
    if (record == kFirstQsoRecord ||
        con::numeric_value(time) >= con::numeric_value(time_of(previous))) {
      // Only characters 5 to 8 change: "FN311230 3 - 144" with 1245 becomes "FN311245 3 - 144".
      // The min keeps substr from throwing when the field is shorter than 8.
      qso.grid_time =
          grid_of(qso) + time + qso.grid_time.substr(std::min<size_t>(8, qso.grid_time.size()));
      s.changes_pending = true;
      return Next::kChangeScreen;
    }
    con::error_beep(c);
    con::print(c,
               "Time must be same or later than previous contact.. " + time_of(previous) + " UTC",
               End::kLine);
  }
}

Next change_call(Session& s, int record) {
  con::Console& c = s.console();
  QsoRecord& qso = s.log().records[record];
  con::print(c, "Call was " + qso.call, End::kLine);
  std::string call = read_call_to_store(s, "Enter correct call ");
  // An unchanged call leaves before is_dupe, which would find the QSO itself.
  if (call.empty() || call == qso.call) return Next::kChangeScreen;
  if (is_dupe(s, call, qso.band)) return Next::kMenu;
  qso.call = call;
  index_log(s.log());
  s.changes_pending = true;
  return Next::kChangeScreen;
}

Next change_grid(Session& s, int record) {
  con::Console& c = s.console();
  QsoRecord& qso = s.log().records[record];
  const std::string old_grid = grid_of(qso);
  con::print(c, "Grid was " + old_grid, End::kLine);
  std::string grid = read_grid(s, "Enter correct grid ", false);
  if (grid.empty() || grid == old_grid) return Next::kChangeScreen;
  // field_for keeps only grid and time, so the old marker drops out. The QSO gets a provisional
  // one unless an earlier QSO on the band has the new grid; the repair below turns it into a
  // number.
  qso.grid_time = field_for(s.log(), record, qso.band, grid + time_of(qso));
  index_log(s.log());
  repair_after_grid_change(s.log(), record, old_grid);
  s.changes_pending = true;
  return Next::kChangeScreen;
}

Next run_change(Session& s, int record, int choice) {
  switch (choice) {
    case 1:
      // In a sprint the key 1 leaves for the edit menu instead of showing the change screen again.
      return s.sprint() ? Next::kMenu : change_band(s, record);
    case 2:
      return change_time(s, record);
    case 3:
      return change_call(s, record);
    case 4:
      return change_grid(s, record);
    case 5:
      return Next::kMenu;
    default:
      return Next::kChangeScreen;
  }
}

}  // namespace

void change_qso(Session& s) {
  int record = find_qso_to_change(s);
  if (record == 0) return;
  // No change inserts or removes a record, so the number found once holds for the whole loop, and
  // each round shows the record as the last change left it.
  while (run_change(s, record, change_screen_choice(s, s.log().records[record])) ==
         Next::kChangeScreen) {
  }
}

}  // namespace kestrel::edit
