// Menu choice 3 of log changes: a QSO taken out of the log.
#include "edit/edit_session.h"
#include "edit/log_markers.h"

namespace kestrel::edit {
namespace {

using con::End;

// The record to delete; 0 to go back to the menu.
int find_qso_to_delete(Session& s) {
  con::Console& c = s.console();
  for (;;) {
    con::clear_screen(c);
    con::new_line(c);
    con::new_line(c);
    std::string call = read_call(s, "Enter call of station to delete ");
    if (call.empty()) return 0;
    std::string band = s.sprint() ? s.run.contest.sprint_band
                                  : *read_valid_band(s, "Enter band of that call ", false);
    if (int record = find_qso(s.log(), call, band)) return record;
    con::error_beep(c);
    con::new_line(c);
    con::print(c, call + " record not found", End::kLine);
    con::pause(c, 1, true);
  }
}

}  // namespace

void delete_qso(Session& s) {
  con::Console& c = s.console();
  int record = find_qso_to_delete(s);
  if (record == 0) return;
  QsoRecord deleted = remove_qso(s.log(), record);
  con::new_line(c);
  con::error_beep(c);
  con::print(c, deleted.call + " on " + deleted.band + " MHz.... record deleted from memory",
             End::kLine);
  con::pause(c, 1, true);
  repair_after_delete(s.log(), deleted);
  s.changes_pending = true;
}

}  // namespace kestrel::edit
