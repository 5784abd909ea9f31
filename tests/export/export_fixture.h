// kestrel-export run in a fresh directory holding the files of a test, and
// the fixture files of tests/export.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "digital/qso_journal.h"
#include "harness/logger_run.h"
#include "records.h"
#include "submission.h"

namespace export_test {

inline const std::string kFixtures = std::string(TEST_DATA_DIR) + "/export/";

inline std::string fixture(const std::string& name) {
  return *con::read_file(kFixtures + name);
}

struct ExportRun {
  int status;
  std::string out, err;
  std::unique_ptr<harness::TempDir> dir;
};

inline ExportRun run_export(const harness::Files& files, const std::vector<std::string>& args) {
  ExportRun r{0, "", "", std::make_unique<harness::TempDir>()};
  for (const auto& [name, bytes] : files) r.dir->write(name, bytes);
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(r.dir->path());
  r.status = submission::export_main(args, r.out, r.err);
  std::filesystem::current_path(before);
  return r;
}

// The QSO: lines of a Cabrillo file, in file order, without their line ends.
inline std::vector<std::string> qso_lines_in(const std::string& cabrillo) {
  std::vector<std::string> lines;
  for (size_t at = cabrillo.find("QSO: "); at != std::string::npos;
       at = cabrillo.find("QSO: ", at + 1)) {
    lines.push_back(cabrillo.substr(at, cabrillo.find('\r', at) - at));
  }
  return lines;
}

// The band token of a QSO: line, without its blanks ("144", "1.2G").
inline std::string band_token_of_line(const std::string& line) {
  std::string band = line.substr(5, 5);
  return band.erase(0, band.find_first_not_of(' '));
}

// The bytes of a QSO journal of these records.
inline std::string qso_journal_bytes(const std::vector<kestrel::JournalledQso>& qsos) {
  std::string bytes = "KESTREL journal of the QSOs saved in real time\r\n<EOH>\r\n";
  for (const kestrel::JournalledQso& q : qsos) bytes += kestrel::qso_journal_record_text(q);
  return bytes;
}

inline harness::Files june_log() {
  return {{"JUNE93.LOG", fixture("JUNE93.LOG")}, {"NAME.DAT", fixture("NAME.DAT")}};
}

}  // namespace export_test
