// Loading a LOG file into the QSO table, with its "Please wait" screens, and
// the reports for a file the logger must not log into. A load never writes.
#include <string>
#include <vector>

#include "data/log_file.h"
#include "print/log_pages.h"
#include "startup/startup_steps.h"

namespace kestrel {
namespace {

using con::End;

void show_please_wait(con::Console& c, const std::string& what) {
  con::new_line(c);
  con::print(c, "Please wait", End::kLine);
  con::new_line(c);
  con::print(c, what, End::kLine);
}

// The logger cannot go on with this file: say why and wait for a key.
void refuse_log(Run& run, const std::vector<std::string>& why) {
  con::Console& c = run.console;
  con::error_beep(c);
  con::new_line(c);
  for (const std::string& line : why) {
    con::tab(c, 5);
    con::print(c, line, End::kLine);
  }
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "The file has not been changed. Repair it with a text editor", End::kLine);
  con::tab(c, 5);
  con::print(c, "and run the program again.", End::kLine);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "Hit any key", End::kLine);
  con::wait_key(c);
}

}  // namespace

bool load_log(Run& run) {
  con::Console& c = run.console;
  const std::string& name = run.settings.log_file_name;
  con::clear_screen(c);
  show_please_wait(c, name + " being read from disk");
  LogContents contents = read_log_file(name);
  if (contents.fault) {
    refuse_log(run, log_fault_reasons(name, *contents.fault));
    return false;
  }
  take_log_records(run.log, std::move(contents.records));
  con::new_line(c);
  con::clear_screen(c);
  show_please_wait(c, name + " being evaluated for QSO and grid totals...");
  total_loaded_log(run.log);
  place_printout_after_load(run.printout, run.log);
  return true;
}

}  // namespace kestrel
