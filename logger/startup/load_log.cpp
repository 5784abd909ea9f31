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

std::string count_of(long long n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What was read and what was not, in the operator's terms.
std::string read_and_not_read(const LogFault& fault) {
  const long long records_read = fault.records_read();
  std::string text =
      records_read == 0 ? "Read: no complete record."
                        : "Read: the header and " + count_of(records_read - 1, "QSO", "QSOs") + ".";
  std::string not_read;
  if (fault.qsos_not_read() > 0) not_read = count_of(fault.qsos_not_read(), "QSO", "QSOs");
  if (fault.lines_left > 0) {
    if (!not_read.empty()) not_read += " and ";
    not_read += "the last " + count_of(fault.lines_left, "line", "lines");
  }
  return text + "  Not read: " + not_read + ".";
}

}  // namespace

std::vector<std::string> log_fault_reasons(const std::string& name, const LogFault& fault) {
  if (fault.unreadable) return {name + " cannot be read from disk."};
  if (fault.too_many_qsos()) {
    return {name + " holds " + std::to_string(fault.records_in_file - 1) +
                " QSOs; the logger holds " + std::to_string(kQsosHeld) + ".",
            read_and_not_read(fault)};
  }
  return {name + " ends in the middle of a record.", read_and_not_read(fault)};
}

namespace {

// The logger cannot go on with this file: say why, wait for a key, end.
[[noreturn]] void refuse_log(Run& run, const std::vector<std::string>& why) {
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
  con::end_program(1);
}

}  // namespace

void load_log(Run& run) {
  con::Console& c = run.console;
  const std::string& name = run.settings.log_file_name;
  con::clear_screen(c);
  show_please_wait(c, name + " being read from disk");
  LogContents contents = read_log_file(name);
  if (contents.fault) refuse_log(run, log_fault_reasons(name, *contents.fault));
  take_log_records(run.log, std::move(contents.records));
  con::new_line(c);
  con::clear_screen(c);
  show_please_wait(c, name + " being evaluated for QSO and grid totals...");
  total_loaded_log(run.log);
  place_printout_after_load(run.printout, run.log);
}

}  // namespace kestrel
