// A logging screen run on a fixture log: the Run filled with the log, its
// LOG file on disk, then run_logging driven by a key script until it runs out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "closing.h"
#include "harness/logger_run.h"
#include "logging/logging.h"
#include "print/print_menu.h"
#include "score/score.h"

namespace logging_test {

constexpr const char* kLogFile = "TEST.LOG";

struct Log {
  harness::Contest contest;
  std::vector<kestrel::QsoRecord> qsos;
  kestrel::LoggingMode mode = kestrel::LoggingMode::kRealTime;
  bool printer = false;
  bool retrieved = false;  // a retrieved log starts on the band of its last QSO
  std::string station_call = "QB5ABC";
  std::function<void(kestrel::Run&)> prepare;  // more state, set before logging starts
  harness::Files files;                        // more files beside the LOG file
};

// `n` QSOs on a band at 1800 UTC, each a new grid (EM01, EM02, ...), calls
// Q1AAA, Q1AAB, ...
inline std::vector<kestrel::QsoRecord> new_grids(const std::string& band, int n,
                                                 int first_number = 1) {
  std::vector<kestrel::QsoRecord> qsos;
  for (int i = 0; i < n; ++i) {
    const int number = first_number + i;
    const std::string grid = std::string("EM") + static_cast<char>('0' + number / 10) +
                             static_cast<char>('0' + number % 10);
    const std::string marker = (number < 10 ? " " : "") + std::to_string(number) + " - " + band;
    const std::string call =
        std::string("Q1A") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
    qsos.push_back({band, grid + "1800" + marker, call});
  }
  return qsos;
}

// The three lines of one QSO record in the LOG file.
inline std::string record_bytes(const std::string& band, const std::string& grid_time,
                                const std::string& call) {
  return harness::quoted_lines({band, grid_time, call});
}

// The LOG file bytes of the log's header and QSOs.
inline std::string file_bytes(const Log& log) {
  std::string bytes =
      harness::quoted_lines({log.contest.title, log.contest.start_date, log.contest.code});
  for (const kestrel::QsoRecord& q : log.qsos) bytes += record_bytes(q.band, q.grid_time, q.call);
  return bytes;
}

inline harness::Files with_log_file(const Log& log) {
  harness::Files files = log.files;
  files[kLogFile] = file_bytes(log);
  return files;
}

// The log in memory, then the logging screen and the print menu until the
// script ends.
inline void start_logging(kestrel::Run& run, const Log& log) {
  harness::fill_log(run, log.contest, log.qsos);
  kestrel::set_point_table(run.score, log.contest.code);
  run.settings.logging_mode = log.mode;
  run.settings.printer_in_use = log.printer;
  run.settings.retrieved = log.retrieved;
  run.settings.base_name = "TEST";
  run.settings.log_file_name = kLogFile;
  run.station.call = log.station_call;
  if (log.prepare) log.prepare(run);
  const kestrel::LoggingEnd ended = kestrel::run_logging(run);
  kestrel::run_print_menu(run, ended == kestrel::LoggingEnd::kFormFeed);
  kestrel::close_run(run);
}

// The log in memory and on disk, then the logging screen until the script ends.
inline harness::LoggerRun run_logging(const Log& log, con::Script script,
                                      double clock = harness::default_clock()) {
  return harness::run_logger(
      with_log_file(log), std::move(script), [&](kestrel::Run& run) { start_logging(run, log); },
      clock);
}

// The clock at a time of day on the fixture's contest day, 12 June 1993.
inline double at(int hour, int minute, int second = 0) {
  return con::utc_epoch(1993, 6, 12, hour, minute, second);
}

}  // namespace logging_test
