// Retrieving a full log: reading a LOG file of 1109 QSOs from disk into the
// QSO table and totalling it (counts, grids, UTC day, page and line).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "harness/program_run.h"
#include "quiet_backend.h"
#include "run.h"
#include "startup/startup_steps.h"

namespace {

// 1109 QSOs over five bands, a new grid every third one, past 0000 UTC.
std::string full_log_file() {
  const char* bands[] = {"50", "144", "222", "432", "1296"};
  std::vector<std::string> fields{"1993 June QSO Party", "06/12", "2"};
  int grids[5] = {};
  for (int q = 0; q < kestrel::kLastRecord - kestrel::kHeaderRecord; ++q) {
    const int b = q % 5;
    const int minutes = (18 * 60 + q * 2) % (24 * 60);
    char grid_time[64];
    if (q % 3 == 0) {
      std::snprintf(grid_time, sizeof grid_time, "FN%02d%02d%02d%2d - %s", q % 100, minutes / 60,
                    minutes % 60, ++grids[b] % 100, bands[b]);
    } else {
      std::snprintf(grid_time, sizeof grid_time, "FN%02d%02d%02d ", q % 100, minutes / 60,
                    minutes % 60);
    }
    fields.insert(fields.end(), {bands[b], grid_time, "Q" + std::to_string(q) + "ZZ"});
  }
  return harness::quoted_lines(fields);
}

void LoadAndTotalAFullLog(benchmark::State& state) {
  harness::TempDir dir;
  dir.write("FULL.LOG", full_log_file());
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  bench::QuietBackend backend;
  con::Console c(backend);
  auto run = std::make_unique<kestrel::Run>(c);
  run->settings.log_file_name = "FULL.LOG";
  for (auto _ : state) {
    kestrel::load_log(*run);
    benchmark::DoNotOptimize(run->log.grid_count.data());
  }
  std::filesystem::current_path(before);
}
BENCHMARK(LoadAndTotalAFullLog)->Unit(benchmark::kMicrosecond);

}  // namespace
