// A rover's grid logs as one submission: one contest and year, each QSO with
// the grid of its log, each stay in a grid dated from its move, the logs'
// QSOs merged in time order, the rover score.
#include <algorithm>
#include <set>
#include <utility>

#include "data/call_signs.h"
#include "data/rover_logs.h"
#include "data/rover_moves.h"
#include "records.h"
#include "score/rover_score.h"
#include "submission.h"
#include "text.h"

namespace submission {
namespace {

const kestrel::QsoRecord& header_of(const ContestLog& log) {
  return log.log->records[kestrel::kHeaderRecord];
}

// The band a limited rover counts.
bool limited_band(const SubmittedQso& q) {
  return kestrel::rover_counts_band(kestrel::RoverCategory::kLimited, q.band);
}

// The moves of the rover, with a warning when the export must do without
// them and date each grid log by its own times.
std::vector<kestrel::RoverMove> rover_moves(const std::string& base_name, size_t logs,
                                            std::vector<std::string>& warnings) {
  const std::string file = kestrel::moves_file_name(base_name);
  std::optional<std::vector<kestrel::RoverMove>> moves = kestrel::read_moves(file);
  // Whether the file exists is asked only when read_moves gave a value, so a missing file is told
  // from a damaged one. Either way the moves come back empty, and with a single log nothing is
  // said about it.
  const char* fault = !moves ? ": damaged" : !con::file_exists(file) ? ": no such file" : nullptr;
  if (fault && logs > 1)
    warnings.push_back(file + fault + "; each grid log is dated by its own times alone");
  return moves.value_or(std::vector<kestrel::RoverMove>{});
}

// The arrivals in `grid` among the moves.
std::vector<Arrival> arrivals_in(const std::string& grid,
                                 const std::vector<kestrel::RoverMove>& moves) {
  std::vector<Arrival> arrivals;
  for (const kestrel::RoverMove& m : moves) {
    // The grids are compared as text, case included. A grid visited twice gives two arrivals, in
    // the order of the moves. With 12 QSOs before a move, first_qso is 12, the thirteenth QSO
    // counted from 0.
    if (m.grid_arrived == grid)
      arrivals.push_back(
          {static_cast<int>(m.qsos_before), m.date, static_cast<int>(con::numeric_value(m.time))});
  }
  return arrivals;
}

std::string rover_call(const std::string& call) {
  return kestrel::is_rover_marked(call) ? call : call + "/R";
}

}  // namespace

std::string contest_text(const ContestLog& log) {
  return "\"" + header_of(log).band + "\" (code " + header_of(log).call + ", from " +
         header_of(log).grid_time + ")";
}

// The old totals are overwritten, so whatever needs the log's own counts must run before this.
// Each q.band must be a valid index into the tables.
void total_by_band(kestrel::LogTables& log, const std::vector<SubmittedQso>& qsos) {
  log.band_in_use.fill(0);
  log.qso_count.fill(0);
  log.grid_count.fill(0);
  std::set<std::pair<int, std::string>> pairs;
  for (const SubmittedQso& q : qsos) {
    log.band_in_use[q.band] = 1;
    if (!q.duplicate) ++log.qso_count[q.band];
    // A duplicate still marks its band as in use and may bring in its grid; it is left out of the
    // QSO count alone. Three QSOs on one band with grids FN31, FN31 and FN42, the second a
    // duplicate, give 2 QSOs and 2 grids.
    if (!q.grid.empty() && pairs.insert({q.band, q.grid}).second) ++log.grid_count[q.band];
  }
}

std::optional<RoverSubmission> rover_submission(const Options& options,
                                                const kestrel::StationData& station,
                                                std::string& error) {
  std::vector<std::string> names = options.more_base_names;
  if (names.empty()) {
    // With no further names given, the base name must itself yield a grid, since the other logs
    // are looked up from it.
    if (!kestrel::is_grid(kestrel::grid_operated_from(options.base_name, ""))) {
      error = options.base_name +
              ": a rover's base name ends in its grid (R1FN31), or name its "
              "grid logs one by one";
      return std::nullopt;
    }
    names = kestrel::rover_grid_logs(options.base_name);
  } else {
    // The base name goes first because logs[0] supplies the header that the others are checked
    // against and that the submission carries.
    names.insert(names.begin(), options.base_name);
  }
  std::vector<ContestLog> logs;
  std::vector<kestrel::RoverGridLog> grid_logs;
  RoverSubmission result;
  const std::vector<kestrel::RoverMove> moves =
      rover_moves(options.base_name, names.size(), result.warnings);
  for (const std::string& name : names) {
    std::optional<ContestLog> log = read_contest_log(name, error);
    if (!log) return std::nullopt;
    if (!logs.empty() && !kestrel::same_contest(header_of(*log), header_of(logs[0]))) {
      error = kestrel::log_file_name(name) + ": contest " + contest_text(*log) + ", not the " +
              contest_text(logs[0]) + " of " + kestrel::log_file_name(names[0]);
      return std::nullopt;
    }
    const std::string grid = kestrel::grid_operated_from(name, station.grid.substr(0, 4));
    // The arrivals must be in place before submitted_qsos runs, as the days of a rover's QSOs are
    // reckoned from them.
    log->arrivals = arrivals_in(grid, moves);
    // Dating gets a copy of the options under this log's own name; the caller's options stay as
    // they are.
    Options of_this_log = options;
    of_this_log.base_name = name;
    std::optional<std::vector<SubmittedQso>> qsos =
        submitted_qsos(*log, of_this_log, error, &result.warnings);
    if (!qsos) return std::nullopt;
    for (SubmittedQso& q : *qsos) {
      q.my_grid = grid;
      result.qsos.push_back(q);
    }
    logs.push_back(std::move(*log));
    // The pointer is to tables on the heap owned by a unique_ptr, so it stays good when logs grows
    // and its elements move.
    grid_logs.push_back({grid, logs.back().log.get()});
  }
  const bool limited = options.rover_category == "LIMITED";
  std::stable_sort(result.qsos.begin(), result.qsos.end(),
                   [](const SubmittedQso& a, const SubmittedQso& b) {
                     // Dates as yyyy-mm-dd and times as hhmm sort correctly as text. QSOs of the
                     // same minute stay in the order of the logs and, within a log, in its own
                     // order.
                     return std::tie(a.date, a.time) < std::tie(b.date, b.time);
                   });
  if (limited) {
    // The stable partition keeps the time order of the QSOs that remain. The rest are counted
    // before the erase, which invalidates kept.
    const auto kept = std::stable_partition(result.qsos.begin(), result.qsos.end(), limited_band);
    const long long left_out = result.qsos.end() - kept;
    result.qsos.erase(kept, result.qsos.end());
    if (left_out > 0)
      result.warnings.push_back(std::to_string(left_out) + (left_out == 1 ? " QSO" : " QSOs") +
                                " above 432 MHz left out of a limited rover's log");
  }
  // This takes the tables out of logs[0], whose pointer is null from here on. The records in
  // result.log are still those of the first log alone; the QSOs of the whole rover are in
  // result.qsos.
  result.log.log = std::move(logs[0].log);
  grid_logs[0].log = result.log.log.get();
  // The score is counted on each log's own totals first.
  const kestrel::RoverScore score = kestrel::rover_score(
      grid_logs, header_of(result.log).call,
      limited ? kestrel::RoverCategory::kLimited : kestrel::RoverCategory::kUnlimited);
  // grid_logs[0] points to these same tables, so totalling them before rover_score would give the
  // first log the counts of all logs.
  total_by_band(*result.log.log, result.qsos);
  result.log.station = station;
  result.log.station.call = rover_call(station.call);
  // The QSOs are sorted and filtered by now, so the front one is the earliest submitted. With none
  // left, the station keeps its given grid.
  if (!result.qsos.empty()) result.log.station.grid = result.qsos.front().my_grid;
  result.log.claimed_score = score.score;
  return result;
}

}  // namespace submission
