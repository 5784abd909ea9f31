// The move command of a rover and the rover's total: the grid logs are found
// by their names and taken only when their header is this log's.
#include "logging/rover.h"

#include <memory>
#include <vector>

#include "console.h"
#include "data/log_file.h"
#include "data/rover_logs.h"
#include "data/rover_moves.h"
#include "logging/band_activity.h"
#include "logging/digital_qsos.h"
#include "logging/logging_steps.h"
#include "records.h"

namespace kestrel {
namespace {

bool same_contest(const LogTables& a, const LogTables& b) {
  return same_contest(a.records[kHeaderRecord], b.records[kHeaderRecord]);
}

struct GridLogRead {
  std::string grid;
  std::unique_ptr<LogTables> log;
};

// The other grid logs of this rover whose header is the one in use.
std::vector<GridLogRead> other_grid_logs(const Run& run) {
  std::vector<GridLogRead> logs;
  for (const std::string& name : rover_grid_logs(run.settings.base_name)) {
    if (name == run.settings.base_name) continue;
    std::unique_ptr<LogTables> log = read_grid_log(log_file_name(name));
    if (!log || !same_contest(*log, run.log)) continue;
    logs.push_back({grid_operated_from(name, run.station.grid.substr(0, 4)), std::move(log)});
  }
  return logs;
}

// The grid of the log in use: the grid its base name ends in, else the
// station's (its first four characters).
std::string grid_in_use(const Run& run) {
  return grid_operated_from(run.settings.base_name, run.station.grid.substr(0, 4));
}

void beep_and_show(Run& run, const std::vector<std::string>& why) {
  con::Console& c = run.console;
  con::error_beep(c);
  // These lines run past the message rows' 50 columns, which the next
  // entry blanks: what an earlier refusal left beyond them goes first.
  const int row = c.screen.row, col = c.screen.col;
  for (int r = kLoggingLayout.first_message; r <= kLoggingLayout.last_message; ++r)
    print_at(c, r, kLoggingLayout.message_width + 1,
             con::spaces(con::kCols - kLoggingLayout.message_width));
  con::locate(c, row, col);
  for (const std::string& line : why) con::print_line(c, 5, line);
  con::pause(c, 4, true);  // long enough to read, as the start-up refusals are
}

// The QSO table of the log the move goes to: its own records when it holds
// this contest's, a fresh table with the same header when it is new; null
// (with the refusal shown) when the logger must not go on in it.
std::unique_ptr<LogTables> log_moved_to(Run& run, const std::string& file) {
  const std::string goes_on = "The logger goes on in " + run.settings.log_file_name + ".";
  if (log_is_read_only(file)) {
    beep_and_show(run, {log_not_writable_text(file), goes_on});
    return nullptr;
  }
  const long long size = con::file_size(file);
  LogContents contents;
  if (size > 0) contents = read_log_file(file);
  std::unique_ptr<LogTables> log = size > 0 ? grid_log_of(contents) : nullptr;
  if (size <= 0 || (log && log->next_record == kFirstQsoRecord && same_contest(*log, run.log))) {
    auto fresh = std::make_unique<LogTables>();
    fresh->band_mhz = run.log.band_mhz;
    fresh->records[kHeaderRecord] = run.log.records[kHeaderRecord];
    fresh->next_record = kFirstQsoRecord;
    return fresh;
  }
  // A header alone is a log of 0 QSOs: of this contest it was taken above,
  // of another it is refused as any other contest's log below.
  if (size < kShortestLogWithQsos && !log) {
    beep_and_show(run, log_without_qsos_lines(file));
    return nullptr;
  }
  if (!log) {
    std::vector<std::string> why = log_fault_reasons(file, *contents.fault);
    why.push_back(goes_on);
    beep_and_show(run, why);
    return nullptr;
  }
  if (!same_contest(*log, run.log)) {
    beep_and_show(
        run, {file + " is the log of \"" + log->records[kHeaderRecord].band + "\",",
              "not of this contest: the logger goes on in " + run.settings.log_file_name + "."});
    return nullptr;
  }
  return log;
}

}  // namespace

// Only a log named by a stem and its grid can be a rover's (a move from any
// other is refused), so a station whose name merely begins like a grid log's
// sees nothing of rovers.
void note_rover_at_start(Run& run) {
  if (ends_in_grid(run.settings.base_name) && !other_grid_logs(run).empty())
    run.logging.rover_grid = grid_in_use(run);
}

Redraw move_to_grid(Run& run, const std::string& grid) {
  if (!is_grid(grid)) {
    con::error_beep(run.console);
    return Redraw::kUsual;
  }
  // Only a base name ending in its grid tells the logs of one rover apart
  // from any other log of the directory.
  if (!ends_in_grid(run.settings.base_name)) {
    beep_and_show(run, {"To MOVE, name the rover's first log by a stem and its grid, as R1FN31."});
    return Redraw::kUsual;
  }
  const std::string base_name = moved_base_name(run.settings.base_name, grid);
  if (base_name == run.settings.base_name) {
    con::error_beep(run.console);
    return Redraw::kUsual;
  }
  if (const std::string fault = base_name_fault(base_name); !fault.empty()) {
    beep_and_show(run, {fault});
    return Redraw::kUsual;
  }
  const std::string file = log_file_name(base_name);
  std::unique_ptr<LogTables> log = log_moved_to(run, file);
  if (!log) return Redraw::kUsual;
  // The new log's header is on disk before anything is switched to it, so a
  // QSO is never read back as the header.
  if (log->next_record == kFirstQsoRecord && !create_header(file, *log)) {
    beep_and_show(run, {log_not_writable_text(file),
                        "The logger goes on in " + run.settings.log_file_name + "."});
    return Redraw::kUsual;
  }
  const RoverMove move{con::date_text(run.console), clock_hhmm(run.console), grid_in_use(run), grid,
                       log->next_record - kFirstQsoRecord};
  log->band_in_use[run.logging.band_index] = 1;
  run.log = std::move(*log);
  run.settings.base_name = base_name;
  run.settings.log_file_name = file;
  run.logging.rover_grid = grid;
  // The export dates the QSOs of each stay in a grid by its move.
  const std::string moves_file = moves_file_name(base_name);
  if (!append_move(moves_file, move))
    beep_and_show(run, {"The move could not be written to " + moves_file + "."});
  take_unsettled_qsos(run);
  band_watch_after_move(run, grid);
  return Redraw::kWholeScreen;
}

RoverScore rover_total(const Run& run) {
  std::vector<GridLogRead> others = other_grid_logs(run);
  std::vector<RoverGridLog> logs{{grid_in_use(run), &run.log}};
  for (const GridLogRead& other : others) logs.push_back({other.grid, other.log.get()});
  return rover_score(logs, run.log.records[kHeaderRecord].call, RoverCategory::kUnlimited);
}

}  // namespace kestrel
