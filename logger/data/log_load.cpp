// Loading a LOG file into the QSO table, with its "Please wait" screens, and
// the reports for a file the logger must not log into. A load never writes.
#include <optional>
#include <string>
#include <vector>

#include "data/log_file.h"
#include "records.h"

namespace kestrel {
namespace {

using con::End;

constexpr int kFieldsPerRecord = 3;
constexpr int kQsosHeld = kLastRecord - kHeaderRecord;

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
std::string read_and_not_read(long long records_read, long long qsos_not_read,
                              long long lines_left) {
  std::string text =
      records_read == 0 ? "Read: no complete record."
                        : "Read: the header and " + count_of(records_read - 1, "QSO", "QSOs") + ".";
  std::string not_read;
  if (qsos_not_read > 0) not_read = count_of(qsos_not_read, "QSO", "QSOs");
  if (lines_left > 0) {
    if (!not_read.empty()) not_read += " and ";
    not_read += "the last " + count_of(lines_left, "line", "lines");
  }
  return text + "  Not read: " + not_read + ".";
}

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

// The items of the file, refused when the table could not hold them whole.
std::vector<std::string> usable_items(Run& run) {
  const std::string& name = run.settings.log_file_name;
  std::optional<std::string> bytes = con::read_file(name);
  if (!bytes) refuse_log(run, {name + " cannot be read from disk."});
  std::vector<std::string> items = con::parse_items(*bytes);
  const long long records = static_cast<long long>(items.size()) / kFieldsPerRecord;
  const long long lines_left = static_cast<long long>(items.size()) % kFieldsPerRecord;
  if (records > kLastRecord) {
    refuse_log(run, {name + " holds " + std::to_string(records - 1) + " QSOs; the logger holds " +
                         std::to_string(kQsosHeld) + ".",
                     read_and_not_read(kLastRecord, records - kLastRecord, lines_left)});
  }
  if (records == 0 || lines_left != 0) {
    refuse_log(run, {name + " ends in the middle of a record.",
                     read_and_not_read(records, 0, lines_left)});
  }
  return items;
}

}  // namespace

bool log_holds_a_qso(const std::string& log_file_name) {
  std::optional<std::vector<std::string>> items = con::read_items(log_file_name);
  return !items || items->size() >= 2 * kFieldsPerRecord;
}

int load_log(Run& run) {
  con::Console& c = run.console;
  const std::string& name = run.settings.log_file_name;
  con::clear_screen(c);
  show_please_wait(c, name + " being read from disk");
  const std::vector<std::string> items = usable_items(run);
  const int last_record = static_cast<int>(items.size()) / kFieldsPerRecord;
  for (int r = kHeaderRecord; r <= last_record; ++r) {
    const size_t at = static_cast<size_t>(r - 1) * kFieldsPerRecord;
    run.log.records[r] = {items[at], items[at + 1], items[at + 2]};
  }
  con::new_line(c);
  con::clear_screen(c);
  show_please_wait(c, name + " being evaluated for QSO and grid totals...");
  total_loaded_log(run.log, run.printout, last_record);
  return last_record;
}

}  // namespace kestrel
