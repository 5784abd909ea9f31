// A retrieved log's contest, taken from its header record.
#include "score/score.h"
#include "startup/contest_kinds.h"
#include "startup/startup_steps.h"

namespace kestrel {
namespace {

// The year the log was created, which decides February for the day dates;
// the clock's year when the title does not start with one.
int contest_year(const Run& run, int clock_year) {
  const std::string& title = run.contest.title;
  if (title.size() < 4) return clock_year;
  for (int i = 0; i < 4; ++i) {
    if (title[i] < '0' || title[i] > '9') return clock_year;
  }
  return std::stoi(title.substr(0, 4));
}

}  // namespace

void take_year_from_clock(Run& run) {
  run.contest.year_text = std::to_string(con::clock_year(run.console));
  run.contest.year_suffix = "/" + run.contest.year_text.substr(run.contest.year_text.size() - 2);
}

void restore_contest(Run& run) {
  take_year_from_clock(run);
  const QsoRecord& header = run.log.records[kHeaderRecord];
  ContestSettings& contest = run.contest;
  contest.title = header.band;
  contest.start_date = header.grid_time;
  contest.code = header.call;
  set_point_table(run.score, contest.code);
  set_contest_of_code(contest, contest.code);
  form_day_dates(contest, contest_year(run, con::clock_year(run.console)));
}

}  // namespace kestrel
