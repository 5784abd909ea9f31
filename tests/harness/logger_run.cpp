// Scenario runs of parts of the logger.
#include "harness/logger_run.h"

#include "startup/startup_steps.h"

namespace harness {

// Counts are added to what the Run already holds, so pass a fresh one.
void fill_log(kestrel::Run& run, const Contest& contest,
              const std::vector<kestrel::QsoRecord>& qsos) {
  kestrel::LogTables& log = run.log;
  kestrel::record_slot(log, kestrel::kHeaderRecord) = {contest.title, contest.start_date,
                                                       contest.code};
  int r = kestrel::kFirstQsoRecord;
  for (const kestrel::QsoRecord& q : qsos) {
    kestrel::record_slot(log, r++) = q;
    for (int b = 1; b <= kestrel::kBandCount; ++b) {
      // Bands are matched by value; a QSO on a band outside the table is stored but counted
      // nowhere.
      if (con::numeric_value(q.band) != log.band_mhz[b]) continue;
      ++log.qso_count[b];
      log.band_in_use[b] = 1;
      // In "FN311802 1 - 144" the two characters from index 8 give new-grid number 1; "FN311812 "
      // ends in a blank and has none. A number equal to the present count is not counted again; a
      // different one raises the count by one and does not set it.
      if (q.grid_time.size() > 9 && q.grid_time.back() != ' ') {
        int number = static_cast<int>(con::numeric_value(q.grid_time.substr(8, 2)));
        if (number != log.grid_count[b]) ++log.grid_count[b];
      }
    }
  }
  log.next_record = r;
  kestrel::index_log(log);
  kestrel::ContestSettings& c = run.contest;
  c.title = contest.title;
  c.start_date = contest.start_date;
  c.code = contest.code;
  c.kind = contest.kind;
  c.sprint = contest.kind == 5;
  c.sprint_band = contest.sprint_band;
  // "1993 June QSO Party" gives "1993" and "/93", so the title has to open with a four-digit year.
  // The day dates are formed last, once start date and year are in place.
  c.year_text = contest.title.substr(0, 4);
  c.year_suffix = "/" + contest.title.substr(2, 2);
  kestrel::form_day_dates(c, static_cast<int>(con::numeric_value(c.year_text)));
}

LoggerRun run_logger(const Files& files, con::Script script,
                     const std::function<void(kestrel::Run&)>& body, double clock_start) {
  LoggerRun result;
  result.program = run_program(
      [&](con::Console& c) {
        // The Run is kept in the result, so the test can inspect it after the program has ended.
        result.run = std::make_unique<kestrel::Run>(c);
        body(*result.run);
        return 0;
      },
      files, std::move(script), clock_start);
  return result;
}

LoggerRun run_logger_with(const Files& files, std::unique_ptr<con::ScriptedBackend> backend,
                          const std::function<void(kestrel::Run&)>& body) {
  auto dir = std::make_unique<TempDir>();
  for (const auto& [name, bytes] : files) dir->write(name, bytes);
  LoggerRun result;
  result.program = run_program_with(std::move(dir), std::move(backend), [&](con::Console& c) {
    result.run = std::make_unique<kestrel::Run>(c);
    body(*result.run);
    return 0;
  });
  return result;
}

}  // namespace harness
