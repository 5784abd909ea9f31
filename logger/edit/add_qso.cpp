// Menu choice 1 of log changes: a QSO the operator forgot, added before the
// QSO that followed it.
#include "edit/edit_session.h"
#include "edit/log_markers.h"

namespace kestrel::edit {
namespace {

using con::End;

// The record of the QSO that will follow the added one; 0 to go back to the menu.
int find_following_qso(Session& s) {
  con::Console& c = s.console();
  for (;;) {
    con::clear_screen(c);
    con::new_line(c);
    con::print(c, "Add a QSO to the LOG that you forgot", End::kLine);
    con::new_line(c);
    std::string call = read_call(s, "Enter call of station that will FOLLOW the added call ");
    if (call.empty()) return 0;
    std::string band =
        s.sprint() ? s.run.contest.sprint_band : con::read_line(c, "Enter band of that call ");
    if (band.empty()) return 0;
    if (int record = find_qso(s.log(), call, band)) return record;
    con::error_beep(c);
    con::new_line(c);
    con::print(c, call + " record not found", End::kLine);
    con::pause(c, 1, true);
  }
}

// A time later than the following QSO's is taken only when the operator says so.
std::string read_time_before(Session& s, const QsoRecord& following) {
  con::Console& c = s.console();
  for (;;) {
    std::string time = read_time(s, "Enter the time of QSO ", false);
    if (con::numeric_value(time) <= con::numeric_value(time_of(following))) return time;
    con::error_beep(c);
    con::print(
        c, "Time should be same or earlier than the following QSO.. " + time_of(following) + " UTC",
        End::kLine);
    con::new_line(c);
    con::tab(c, 5);
    if (con::yes_line(c, "Is the time correct ? ")) return time;
  }
}

void refuse_full_log(Session& s) {
  con::Console& c = s.console();
  con::error_beep(c);
  con::tab(c, 5);
  con::print(c, "The log is full: no QSO can be added", End::kLine);
  con::pause(c, 1, true);
}

}  // namespace

void add_qso(Session& s) {
  if (log_is_full(s.log())) return refuse_full_log(s);
  int following = find_following_qso(s);
  if (following == 0) return;
  std::string call = read_call_to_store(s, "Enter the call to be added ");
  if (call.empty()) return;
  std::string band = s.run.contest.sprint_band;
  if (!s.sprint()) {
    std::optional<std::string> typed = read_valid_band(s, "Enter freq. band ", true);
    if (!typed) return;
    band = usual_band_text(s, *typed);
  }
  s.log().band_in_use[band_index_of(s.log(), band)] = 1;
  if (is_dupe(s, call, band)) return;
  std::string time = read_time_before(s, s.log().records[following]);
  con::new_line(s.console());
  std::string grid = read_grid(s, "Enter the grid ", true);
  if (grid.empty()) return;
  QsoRecord added{band, field_for(s.log(), following, band, grid + time), call};
  insert_qso(s.log(), following, added);
  if (carries_marker(added)) repair_after_add(s.log(), following);
  s.changes_pending = true;
}

}  // namespace kestrel::edit
