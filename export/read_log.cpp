// Reading the LOG file for a submission, with the claimed
// score counted by the logger's own scoring rules.
#include <algorithm>

#include "data/log_file.h"
#include "digital/journal_start.h"
#include "records.h"
#include "score/score.h"
#include "submission.h"
#include "text.h"

namespace submission {
namespace {

// A QSO record as a refusal names it: its number in the log and its fields.
std::string qso_named(int record, const kestrel::QsoRecord& q) {
  return "QSO " + std::to_string(record - 1) + " (band \"" + q.band + "\", \"" + q.grid_time +
         "\", \"" + q.call + "\")";
}

}  // namespace

std::optional<ContestLog> read_contest_log(const std::string& base_name, std::string& error) {
  const std::string name = kestrel::log_file_name(base_name);
  if (!con::file_exists(name)) {
    error = name + ": no such LOG file in this directory";
    return std::nullopt;
  }
  const kestrel::LogContents contents = kestrel::read_log_file(name);
  if (contents.fault) {
    const kestrel::LogFault& fault = *contents.fault;
    if (fault.unreadable) {
      error = name + ": cannot be read";
    } else if (fault.ends_inside_record()) {
      error = name + ": damaged, " +
              std::to_string(fault.records_in_file * kestrel::kFieldsPerRecord + fault.lines_left) +
              " lines are not whole records of three";
    } else {
      error = name + ": more QSOs than the logger holds";
    }
    return std::nullopt;
  }
  const std::string& title = contents.records.front().band;
  const std::string& start = contents.records.front().grid_time;
  const bool dated =
      title.size() >= 4 && kestrel::is_four_digits(title.substr(0, 4)) && start.size() == 5 &&
      start[2] == '/' && kestrel::is_four_digits(start.substr(0, 2) + start.substr(3, 2)) &&
      con::numeric_value(start.substr(0, 2)) >= 1 && con::numeric_value(start.substr(0, 2)) <= 12 &&
      con::numeric_value(start.substr(3, 2)) >= 1 && con::numeric_value(start.substr(3, 2)) <= 31;
  if (!dated) {
    error = name + ": damaged header (\"" + title + "\", \"" + start +
            "\"): no contest year and start date";
    return std::nullopt;
  }
  ContestLog result;
  kestrel::LogTables& log = *result.log;
  kestrel::take_log_records(log, contents.records);
  kestrel::total_loaded_log(log);
  for (int r = kestrel::kFirstQsoRecord; r <= kestrel::last_qso_record(log); ++r) {
    const kestrel::QsoRecord& q = log.records[r];
    if (kestrel::band_index_of(log, q.band) == 0 || !kestrel::is_four_digits(kestrel::time_of(q)) ||
        q.call.empty()) {
      error = name + ": damaged " + qso_named(r, q);
      return std::nullopt;
    }
    // A grid the logger would not take today counts as no multiplier and
    // no distance; the sponsor must not get it unseen.
    if (!kestrel::is_grid(kestrel::grid_of(q))) {
      error = name + ": " + qso_named(r, q) + ": \"" + kestrel::grid_of(q) +
              "\" is no grid square (two letters A to R, two digits)";
      return std::nullopt;
    }
    // Log editing and after-the-contest entry take any four digits as a
    // time; a minute past 59 or an hour past 23 is no moment to submit.
    const std::string time = kestrel::time_of(q);
    if (time.compare(0, 2, "24") >= 0 || time.compare(2, 2, "60") >= 0) {
      error = name + ": " + qso_named(r, q) + ": " + time +
              " is no time of day (hhmm, 0000 to 2359); change it in log editing";
      return std::nullopt;
    }
    // The submission is ASCII: a call typed with a letter of the screen's
    // own character set (an accented E) is mended in log editing first.
    if (!std::all_of(q.call.begin(), q.call.end(),
                     [](unsigned char ch) { return ch >= 0x20 && ch < 0x7f; })) {
      error = name + ": " + qso_named(r, q) +
              ": the call sign holds a character outside ASCII; change it in log editing";
      return std::nullopt;
    }
  }
  mark_rover_duplicates(result);
  kestrel::ScoreState score;
  score.points_per_qso = kestrel::point_table_for(log.records[kestrel::kHeaderRecord].call);
  kestrel::compute_score(log, score);
  result.claimed_score = score.score;
  // A journal that cannot be read is no journal: every QSO takes --mode, or
  // its date from the times.
  // Each is read in one pass, keeping only the records the submission uses.
  if (auto logged = kestrel::read_logged_journal(kestrel::journal_file_name(base_name)))
    result.digital = std::move(*logged);
  if (auto journal = kestrel::read_qso_journal_file(kestrel::qso_journal_file_name(base_name)))
    result.journal = std::move(*journal);
  return result;
}

}  // namespace submission
