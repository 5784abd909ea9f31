// Reading the LOG file for a submission, with the claimed
// score counted by the logger's own scoring rules.
#include <algorithm>
#include <cctype>

#include "console.h"
#include "records.h"
#include "score/score.h"
#include "submission.h"

namespace submission {
namespace {

bool four_digits(const std::string& text) {
  return text.size() == 4 &&
         std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isdigit(ch); });
}

}  // namespace

std::optional<ContestLog> read_contest_log(const std::string& base_name, std::string& error) {
  const std::string name = base_name + ".LOG";
  if (!con::file_exists(name)) {
    error = name + ": no such LOG file in this directory";
    return std::nullopt;
  }
  std::optional<std::vector<std::string>> items = con::read_items(name);
  if (!items) {
    error = name + ": cannot be read";
    return std::nullopt;
  }
  const size_t records = items->size() / 3;
  if (items->size() < 3 || items->size() % 3 != 0) {
    error = name + ": damaged, " + std::to_string(items->size()) +
            " lines are not whole records of three";
    return std::nullopt;
  }
  if (records - 1 > static_cast<size_t>(kestrel::kLastRecord - 1)) {
    error = name + ": more QSOs than the logger holds";
    return std::nullopt;
  }
  const std::string& title = (*items)[0];
  const std::string& start = (*items)[1];
  const bool dated =
      title.size() >= 4 && four_digits(title.substr(0, 4)) && start.size() == 5 &&
      start[2] == '/' && four_digits(start.substr(0, 2) + start.substr(3, 2)) &&
      con::numeric_value(start.substr(0, 2)) >= 1 && con::numeric_value(start.substr(0, 2)) <= 12 &&
      con::numeric_value(start.substr(3, 2)) >= 1 && con::numeric_value(start.substr(3, 2)) <= 31;
  if (!dated) {
    error = name + ": damaged header (\"" + title + "\", \"" + start +
            "\"): no contest year and start date";
    return std::nullopt;
  }
  ContestLog result;
  kestrel::LogTables& log = *result.log;
  for (size_t r = 0; r < records; ++r) {
    log.records[r + 1] = {(*items)[3 * r], (*items)[3 * r + 1], (*items)[3 * r + 2]};
    if ((*items)[3 * r] == "220") log.band_mhz[3] = 220;
  }
  log.next_record = static_cast<int>(records) + 1;
  for (int r = kestrel::kFirstQsoRecord; r < log.next_record; ++r) {
    const kestrel::QsoRecord& q = log.records[r];
    int band = kestrel::band_index_of(log, q.band);
    if (band == 0 || !four_digits(kestrel::time_of(q)) || q.call.empty()) {
      error = name + ": damaged QSO " + std::to_string(r - 1) + " (band \"" + q.band + "\", \"" +
              q.grid_time + "\", \"" + q.call + "\")";
      return std::nullopt;
    }
    log.band_in_use[band] = 1;
  }
  kestrel::count_qsos_and_grids(log);
  kestrel::ScoreState score;
  score.points_per_qso = kestrel::point_table_for(log.records[kestrel::kHeaderRecord].call);
  kestrel::compute_score(log, score);
  result.claimed_score = score.score;
  return result;
}

}  // namespace submission
