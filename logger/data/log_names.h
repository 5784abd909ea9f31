// The names of a log and its files, and the words for a LOG file the
// logger cannot go on with: one home for the logger, a rover's move and the
// export alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

struct LogFault;

// The LOG files of the current directory end in this.
constexpr std::string_view kLogExtension = ".LOG";

// Why a base name (already upper-cased) is refused; "" when it is not. A
// base name is 1 to 8 characters that can stand in a plain file name of the
// current directory, without an extension: a typed name never reaches
// another directory or device.
std::string base_name_fault(std::string_view base_name);
bool is_base_name(std::string_view base_name);

// The files of one base name: TEST.LOG, its back-up TEST.BAK, the journal
// of digital QSOs TEST.DIG, the QSO journal TEST.QSO.
std::string log_file_name(std::string_view base_name);
std::string backup_file_name(std::string_view base_name);
std::string journal_file_name(std::string_view base_name);
std::string qso_journal_file_name(std::string_view base_name);
// A rover's moves file, named by the stem its grid logs share (R1.MOV for
// R1FN31); ROVER.MOV when the base name is the grid alone.
std::string moves_file_name(std::string_view base_name);

// A LOG file shorter than this holds no QSO, unless a power cut left the
// header and one whole QSO in it (log_holds_a_qso tells).
constexpr long long kShortestLogWithQsos = 100;  // bytes

// The refusal of a LOG file without a QSO, its first two lines.
std::vector<std::string> log_without_qsos_lines(const std::string& log_file_name);
// Why the logger cannot go on with the LOG file `log_file_name`, in lines.
std::vector<std::string> log_fault_reasons(const std::string& log_file_name, const LogFault& fault);
// "NAME.LOG cannot be written to disk: nothing can be logged."
std::string log_not_writable_text(const std::string& log_file_name);

}  // namespace kestrel
