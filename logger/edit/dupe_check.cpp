// The duplicate check of log changes: an added QSO, a QSO moved to another
// band or given another call must not repeat a call already logged on a band.
#include "edit/edit_session.h"
#include "edit/log_markers.h"

namespace kestrel::edit {

bool is_dupe(Session& s, const std::string& call, const std::string& band) {
  con::Console& c = s.console();
  con::clear_screen(c);
  con::locate(c, 4, 5);
  con::print(c, "Please wait");
  con::locate(c, 6, 5);
  con::print(c, "Checking for dupes", con::End::kLine);
  if (find_qso(s.log(), call, band) != 0) {
    con::error_beep(c);
    con::new_line(c);
    con::tab(c, 5);
    con::print(c, "That would be a Dupe", con::End::kLine);
    con::pause(c, 1, true);
    return true;
  }
  con::clear_screen(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "No dupes found", con::End::kLine);
  con::new_line(c);
  con::new_line(c);
  return false;
}

}  // namespace kestrel::edit
