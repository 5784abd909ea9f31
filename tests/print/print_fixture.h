// The contest log the printout tests share: a January VHF Sweepstakes kept
// in real time, read from tests/golden/contest.LOG, with its station.
#pragma once

#include <string>
#include <vector>

#include "harness/logger_run.h"
#include "records.h"
#include "score/score.h"

namespace print_fixture {

inline std::string golden_path(const std::string& name) {
  return std::string(TEST_DATA_DIR) + "/golden/" + name;
}

inline std::string read_golden(const std::string& name) {
  return con::read_file(golden_path(name)).value_or("<missing " + name + ">");
}

// The QSO records of the fixture LOG file.
inline std::vector<kestrel::QsoRecord> contest_qsos() {
  const std::vector<std::string> items =
      con::read_items(golden_path("contest.LOG")).value_or(std::vector<std::string>{});
  std::vector<kestrel::QsoRecord> qsos;
  for (size_t i = 3; i + 2 < items.size(); i += 3)
    qsos.push_back({items[i], items[i + 1], items[i + 2]});
  return qsos;
}

inline harness::Contest contest() {
  return {"1993 Jan. VHF Sweepstakes", "01/16", "1", 1, ""};
}

// Fills the Run with a log (the fixture log by default), the station data,
// the point table of its contest and a printer in use, real-time logging.
inline void fill(kestrel::Run& run, const std::vector<kestrel::QsoRecord>& qsos = contest_qsos(),
                 const harness::Contest& kind = contest()) {
  harness::fill_log(run, kind, qsos);
  run.station = {"QA3ABC",
                 "Pat Operator  QA3ABC",
                 "12 Hilltop Road",
                 "Ridgeville, PA 18000",
                 "FN20",
                 "Pt. Oaks Radio Club",
                 "EPA"};
  run.settings.printer_in_use = true;
  run.settings.logging_mode = kestrel::LoggingMode::kRealTime;
  kestrel::set_point_table(run.score, kind.code);
}

// The colours of a screen cell as a pair, "fg on bg", for comparisons.
inline std::string colours_at(const harness::ProgramRun& p, int row, int col) {
  return std::to_string(p.cell(row, col).fg) + " on " + std::to_string(p.cell(row, col).bg);
}

}  // namespace print_fixture
