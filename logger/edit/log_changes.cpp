// The command C: the back-up of the LOG file, the edit menu, and leaving it,
// with the rewrite of the LOG file and the recount when there are changes.
#include "edit/log_changes.h"

#include "data/log_file.h"
#include "edit/edit_session.h"
#include "edit/recount_totals.h"

namespace kestrel {
namespace {

using con::End;
using edit::Session;

// A failed file job: the beep and what it means, then an empty line; the
// caller says how to go on.
void show_file_failure(con::Console& c, std::string_view what, std::string_view consequence) {
  con::error_beep(c);
  con::new_line(c);
  print_line(c, 5, what);
  print_line(c, 5, consequence);
  con::new_line(c);
}

// A failed file job must be seen before the next screen replaces it.
void report_file_failure(con::Console& c, std::string_view what, std::string_view consequence) {
  show_file_failure(c, what, consequence);
  con::print_bar(c, 5, " Hit any key to continue ");
  con::wait_key(c);
}

void make_backup(Run& run) {
  con::Console& c = run.console;
  const std::string backup_name = backup_file_name(run.settings.base_name);
  con::clear_screen(c);
  print_line(c, 5, "Please wait");
  con::new_line(c);
  print_line(c, 5, "Back-up of LOG being saved to disk");
  con::new_line(c);
  print_line(c, 5, backup_name);
  if (!backup_log(run.settings.log_file_name, backup_name)) {
    report_file_failure(c, "The back-up " + backup_name + " could not be written",
                        "There is no new back-up of " + run.settings.log_file_name);
  }
}

// The edit menu; returns the key's numeric value, 4 for Enter (4 is the
// unlisted key for "only the back-up").
int edit_menu_choice(con::Console& c) {
  con::clear_screen(c);
  con::new_line(c);
  con::print(c, "Which one ?", End::kLine);
  con::new_line(c);
  for (const char* item : {"1 - Add QSO", "2 - Change QSO", "3 - Delete QSO", "Done [ Enter ]"}) {
    print_line(c, 5, item);
  }
  std::string key = con::wait_key(c);
  con::new_line(c);
  return key == "\r" ? 4 : con::key_value(key);
}

enum class AfterFailedSave { kTryAgain, kDropChanges, kMoreChanges };

// The save was refused: the operator may try it again (after making room on
// the disk), give the changes up, or go back to the menu with them.
AfterFailedSave ask_after_failed_save(Session& s) {
  con::Console& c = s.console();
  const std::string& name = s.run.settings.log_file_name;
  show_file_failure(c, "The LOG file " + name + " could not be saved",
                    "It is left as it was; the changes are still in memory");
  print_line(c, 5, "1 - Try the save again");
  print_line(c, 5, "2 - Drop the changes and go on logging with " + name + " as it is");
  con::print_bar(c, 5, " Any other key for more changes ");
  const int choice = con::key_value(con::wait_key(c));
  con::new_line(c);
  if (choice == 1) return AfterFailedSave::kTryAgain;
  if (choice == 2) return AfterFailedSave::kDropChanges;
  return AfterFailedSave::kMoreChanges;
}

// The QSO table goes back to what the LOG file holds: the log as it was
// when the command C was given, since nothing has been written since.
void drop_changes(Session& s) {
  con::Console& c = s.console();
  s.log() = s.log_on_disk;
  s.changes_pending = false;
  con::new_line(c);
  print_line(c, 5, "The changes are dropped; " + s.run.settings.log_file_name + " is as it was");
  con::new_line(c);
  con::print_bar(c, 5, " Hit any key to continue ");
  con::wait_key(c);
  con::clear_screen(c);
}

// Rewrites the LOG file from the QSO table and recounts the totals. A failed rewrite leaves the LOG
// file as it was; the operator then chooses how to go on. True when editing is over.
bool save_changes(Session& s) {
  // The band being logged keeps its flag when its last QSO went elsewhere:
  // the QSOs logged on it next must count.
  if (s.run.logging.band_index > 0) s.log().band_in_use[s.run.logging.band_index] = 1;
  while (!rewrite_log(s.run.settings.log_file_name, s.log())) {
    switch (ask_after_failed_save(s)) {
      case AfterFailedSave::kTryAgain:
        break;
      case AfterFailedSave::kDropChanges:
        drop_changes(s);
        return true;
      case AfterFailedSave::kMoreChanges:
        return false;
    }
  }
  recount_totals(s.run);
  s.saved = true;
  return true;
}

// Leaving the menu: true when editing is over.
bool leave(Session& s) {
  con::Console& c = s.console();
  if (!s.changes_pending) {
    con::clear_screen(c);
    return true;
  }
  con::tab(c, 5);
  if (!con::yes_line(c, "Save changes  [ Y ] or [ Enter ] for more changes ")) return false;
  return save_changes(s);
}

}  // namespace

bool run_log_changes(Run& run) {
  Session s{run};
  make_backup(run);
  for (;;) {
    switch (edit_menu_choice(run.console)) {
      case 1:
        edit::add_qso(s);
        break;
      case 2:
        edit::change_qso(s);
        break;
      case 3:
        edit::delete_qso(s);
        break;
      case 4:
        if (leave(s)) return s.saved;
        break;
      default:
        break;
    }
  }
}

}  // namespace kestrel
