// HEADINGS: the alphabetic sort of a full Beam table in reverse key order,
// and a whole run that loads 100 records, sorts, saves, prints and exits.
#include <benchmark/benchmark.h>

#include "beam_sort.h"
#include "harness/program_run.h"
#include "headings.h"

namespace {

// Q1ZZ, Q1ZY ... : 100 call signs whose keys fall all the way down.
headings::BeamTable reversed_table() {
  headings::BeamTable table;
  table.count = headings::kSlots;
  for (int n = 1; n <= table.count; ++n) {
    const int rank = table.count - n;
    std::string call = "Q1";
    call += static_cast<char>('A' + rank / 26);
    call += static_cast<char>('A' + rank % 26);
    table.slots[n] = {call, std::to_string(n)};
  }
  return table;
}

void SortAFullTableInReverseOrder(benchmark::State& state) {
  const headings::BeamTable reversed = reversed_table();
  for (auto _ : state) {
    headings::BeamTable table = reversed;
    benchmark::DoNotOptimize(headings::sort_table(table));
  }
}
BENCHMARK(SortAFullTableInReverseOrder);

// Includes the synced rewrite of BEAM.DAT: mostly the disk's time.
void LoadSortSavePrintAndExit(benchmark::State& state) {
  const headings::BeamTable reversed = reversed_table();
  std::vector<std::string> lines;
  for (int n = 1; n <= reversed.count; ++n) {
    lines.push_back(reversed.slots[n].call_sign);
    lines.push_back(reversed.slots[n].heading);
  }
  const std::string beam = harness::quoted_lines(lines);
  for (auto _ : state) {
    harness::ProgramRun run = harness::run_program(headings::headings_main, {{"BEAM.DAT", beam}},
                                                   con::Script{}.type("435"));
    benchmark::DoNotOptimize(run.printed().size());
  }
}
BENCHMARK(LoadSortSavePrintAndExit)->Unit(benchmark::kMillisecond);

}  // namespace
