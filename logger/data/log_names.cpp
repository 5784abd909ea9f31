// The names of a log and its files, and the words for a LOG file the logger
// cannot go on with.
#include "data/log_names.h"

#include "data/log_file.h"
#include "data/rover_logs.h"

namespace kestrel {
namespace {

constexpr size_t kBaseNameMax = 8;

// Control characters, the blank, DEL and every byte beyond ASCII are refused along with the listed
// marks. The dot passes here, so base_name_fault must look for it separately.
bool can_stand_in_file_name(char ch) {
  const unsigned char byte = static_cast<unsigned char>(ch);
  if (byte <= ' ' || byte >= 127) return false;
  return std::string_view("/\\:*?\"<>|").find(ch) == std::string_view::npos;
}

std::string count_of(long long n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What was read and what was not, in the operator's terms.
std::string read_and_not_read(const LogFault& fault) {
  // The header counts as a record, so one is taken off for the QSOs. A file of 10002 records and
  // one stray line gives "Read: the header and 9999 QSOs.  Not read: 2 QSOs and the last 1 line."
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

// The first fault found, in the order dot, character, length, is the one reported. An empty name
// has none of these and gives "", so a caller that needs a usable name must ask is_base_name.
std::string base_name_fault(std::string_view base_name) {
  if (base_name.find('.') != std::string_view::npos) return "Do not enter a file extension !";
  for (char ch : base_name) {
    if (!can_stand_in_file_name(ch))
      return "No path, blanks or  \\ / : * ? \" < > |  in a filename !";
  }
  if (base_name.size() > kBaseNameMax) return "Max of 8 characters";
  return "";
}

bool is_base_name(std::string_view base_name) {
  return !base_name.empty() && base_name_fault(base_name).empty();
}

std::string log_file_name(std::string_view base_name) {
  return std::string(base_name) + std::string(kLogExtension);
}

std::string backup_file_name(std::string_view base_name) {
  return std::string(base_name) + ".BAK";
}

std::string journal_file_name(std::string_view base_name) {
  return std::string(base_name) + ".DIG";
}

std::string qso_journal_file_name(std::string_view base_name) {
  return std::string(base_name) + ".QSO";
}

// R1FN31 gives R1.MOV. A name that is only a grid leaves an empty stem, which would make a file
// called just ".MOV", so ROVER stands in.
std::string moves_file_name(std::string_view base_name) {
  const std::string stem = rover_stem(base_name);
  return (stem.empty() ? "ROVER" : stem) + ".MOV";
}

std::vector<std::string> log_without_qsos_lines(const std::string& log_file_name) {
  return {"You entered LOG filename: " + log_file_name, "That LOG file that has 0 QSOs."};
}

std::vector<std::string> log_fault_reasons(const std::string& log_file_name,
                                           const LogFault& fault) {
  const std::string& name = log_file_name;
  // This test comes first because an unreadable file may have no counts set, and zero records
  // would otherwise read as a file that ends inside a record.
  if (fault.unreadable) return {name + " cannot be read from disk."};
  // A file can have too many QSOs and stray lines at once. It is then reported as too long, and
  // read_and_not_read still names the lines. With 10001 records the text says 10000 QSOs against
  // the 9999 held.
  if (fault.too_many_qsos()) {
    return {name + " holds " + std::to_string(fault.records_in_file - 1) +
                " QSOs; the logger holds " + std::to_string(kQsosHeld) + ".",
            read_and_not_read(fault)};
  }
  // Whatever is left is taken as a broken record, so call this only with a real fault.
  return {name + " ends in the middle of a record.", read_and_not_read(fault)};
}

std::string log_not_writable_text(const std::string& log_file_name) {
  return log_file_name + " cannot be written to disk: nothing can be logged.";
}

}  // namespace kestrel
