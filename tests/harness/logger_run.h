// Scenario runs of parts of the logger: a Run made in a fresh directory,
// filled with a fixture log, then one screen or dialogue driven by a key
// script, after which the test looks at the Run, the screen and the files.
#pragma once

#include <memory>
#include <vector>

#include "harness/program_run.h"
#include "run.h"

namespace harness {

struct Contest {
  std::string title = "1993 June QSO Party";
  std::string start_date = "06/12";
  std::string code = "2";
  int kind = 2;             // 1-4, 5 for a Sprint
  std::string sprint_band;  // for a Sprint
};

// Fills the header record and the QSO records, and the per-band values a
// load of that log would give (QSO counts, grid counts from the markers,
// band-in-use flags), the contest settings with the day dates, and the
// next-record index after the last QSO.
void fill_log(kestrel::Run& run, const Contest& contest,
              const std::vector<kestrel::QsoRecord>& qsos);

struct LoggerRun {
  ProgramRun program;
  std::unique_ptr<kestrel::Run> run;
};

// Runs `body` on a fresh Run (its console scripted) in a fresh directory.
LoggerRun run_logger(const Files& files, con::Script script,
                     const std::function<void(kestrel::Run&)>& body,
                     double clock_start = default_clock());
// The same on a backend the test made (such as one with real peers).
LoggerRun run_logger_with(const Files& files, std::unique_ptr<con::ScriptedBackend> backend,
                          const std::function<void(kestrel::Run&)>& body);

}  // namespace harness
