// Small logs for the log-changes tests: QSO records written as the logger
// writes them, the LOG file bytes of a log, and one run of the command C on
// a filled log in a fresh directory, driven by a key script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "edit/log_changes.h"
#include "harness/logger_run.h"

namespace edit_test {

using kestrel::QsoRecord;

// A QSO record; `new_grid` > 0 gives it the marker with that number.
inline QsoRecord qso(const std::string& band, const std::string& grid, const std::string& time,
                     const std::string& call, int new_grid = 0) {
  std::string marker =
      new_grid == 0 ? " " : (new_grid < 10 ? " " : "") + std::to_string(new_grid) + " - " + band;
  return {band, grid + time + marker, call};
}

inline std::string log_bytes(const harness::Contest& contest, const std::vector<QsoRecord>& qsos) {
  std::vector<std::string> fields{contest.title, contest.start_date, contest.code};
  for (const QsoRecord& q : qsos) fields.insert(fields.end(), {q.band, q.grid_time, q.call});
  return harness::quoted_lines(fields);
}

struct EditRun {
  harness::LoggerRun logger;
  bool returned = false;  // run_log_changes came back to the logging screen

  const harness::ProgramRun& program() const { return logger.program; }
  const kestrel::LogTables& log() const { return logger.run->log; }
  std::string saved() const { return logger.program.file("TEST.LOG"); }
};

// The log is in memory and in TEST.LOG as a load would leave it; `files`
// may add to or take the place of what is on disk.
// `prepare` runs in the test directory just before the command.
inline EditRun run_edit(const harness::Contest& contest, const std::vector<QsoRecord>& qsos,
                        con::Script script, harness::Files files = {},
                        const std::function<void(kestrel::Run&)>& prepare = {}) {
  files.emplace("TEST.LOG", log_bytes(contest, qsos));
  EditRun result;
  result.logger = harness::run_logger(files, std::move(script), [&](kestrel::Run& run) {
    harness::fill_log(run, contest, qsos);
    run.settings.base_name = "TEST";
    run.settings.log_file_name = "TEST.LOG";
    if (prepare) prepare(run);
    kestrel::run_log_changes(run);
    result.returned = true;
  });
  return result;
}

}  // namespace edit_test
