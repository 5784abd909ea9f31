// Fuzzes the submission export's LOG reader and both output formats.
#include <cstdint>

#include "fuzz_input.h"
#include "submission.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write_input("F.LOG", data, size);
  std::string error;
  // The reader is given the name without .LOG; a log it refuses ends the run normally.
  std::optional<submission::ContestLog> log = submission::read_contest_log("F", error);
  if (!log) return 0;
  for (bool by_band : {false, true}) {
    submission::Options options;
    options.day_change_by_band = by_band;
    auto qsos = submission::submitted_qsos(*log, options, error);
    // A refusal under one day-change rule still lets the other be tried.
    if (!qsos) continue;
    // Both texts are discarded: only a crash counts.
    submission::cabrillo_text(*log, options, *qsos);
    submission::adif_text(*log, options, *qsos);
  }
  return 0;
}
