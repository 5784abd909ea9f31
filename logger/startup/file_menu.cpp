// The LOG file just named: the refusal of a file without QSOs, and the menu
// that starts a new log or retrieves the existing one.
#include "data/log_names.h"
#include "startup/lines.h"
#include "startup/startup_steps.h"

namespace kestrel {

void refuse_log_without_qsos(Run& run) {
  con::Console& c = run.console;
  con::error_beep(c);
  const std::vector<std::string> lines = log_without_qsos_lines(run.settings.log_file_name);
  print_line(c, 5, lines[0]);
  con::new_line(c);
  print_line(c, 5, lines[1]);
  con::new_line(c);
  print_line(c, 5, "This occurs when you run the program and name a file, then");
  print_line(c, 5, "exit before you enter QSOs.");
  con::new_line(c);
  print_line(c, 5, "Delete this file in DOS.");
  con::pause(c, 4, true);
}

int ask_file_menu(Run& run, bool exists) {
  con::Console& c = run.console;
  const std::string& name = run.settings.log_file_name;
  con::new_line(c);
  print_line(c, 5, "Enter Which one");
  con::new_line(c);
  // The item that is not offered shows an asterisk.
  print_line(c, 5, exists ? "1 - *" : "1 - Start Logging Program using file " + name);
  print_line(c, 5, exists ? "2 - Retrieve file " + name + " and run it again." : "2 - *");
  print_line(c, 5, "3 - Cancel - start program again.");
  const int choice =
      con::menu_choice(c, 1, 3, [exists](int item) { return item == 3 || (item == 2) == exists; });
  return choice;
}

}  // namespace kestrel
