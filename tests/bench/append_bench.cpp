// One QSO appended, synced, to a LOG file of 1100 QSOs: the file as the
// logger writes it, one whose last line lost its CR LF, and one that ends
// in an editor's end-of-file mark (which takes a rewrite of the file).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "records.h"

namespace {

void BM_AppendQsoTo1100(benchmark::State& state) {
  char dir_name[] = "/tmp/kestrel-bench-XXXXXX";
  if (!mkdtemp(dir_name)) return state.SkipWithError("no temporary directory");
  const std::string path = std::string(dir_name) + "/BENCH.LOG";
  std::vector<std::string> fields = {"1993 June QSO Party", "06/12", "2"};
  for (int i = 0; i < 1100; ++i) fields.insert(fields.end(), {"144", "EM101800 ", "Q1AAA"});
  std::string log = con::encode_fields(fields);
  const char* const endings[] = {"\r\n", "", "\r\n\x1a"};
  log.resize(log.size() - 2);
  log += endings[state.range(0)];
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << log;
    state.ResumeTiming();
    if (!con::append_fields(path, {"432", "FN991800 1 - 432", "Q1ZZZ"})) {
      state.SkipWithError("append failed");
      break;
    }
  }
  std::filesystem::remove_all(dir_name);
}
BENCHMARK(BM_AppendQsoTo1100)
    ->ArgName("ending")  // 0 CR LF, 1 none, 2 end-of-file mark
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A typed QSO's save, one after another, onto a LOG file of 10 and of 9,999
// QSOs as the logger leaves it: the cost should not grow with the log.
void BM_SaveQsoOntoLogOf(benchmark::State& state) {
  char dir_name[] = "/tmp/kestrel-bench-XXXXXX";
  if (!mkdtemp(dir_name)) return state.SkipWithError("no temporary directory");
  const std::string path = std::string(dir_name) + "/BENCH.LOG";
  std::vector<std::string> fields = {"1993 June QSO Party", "06/12", "2"};
  for (int64_t i = 0; i < state.range(0); ++i)
    fields.insert(fields.end(), {"144", "EM101800 ", "Q1AAA"});
  std::ofstream(path, std::ios::binary | std::ios::trunc) << con::encode_fields(fields);
  // The first save after a log is loaded reads it whole, as a program must.
  con::append_fields(path, {"432", "FN991800 1 - 432", "Q1ZZZ"});
  for (auto _ : state) {
    if (!con::append_fields(path, {"432", "FN991800 1 - 432", "Q1ZZZ"})) {
      state.SkipWithError("append failed");
      break;
    }
  }
  std::filesystem::remove_all(dir_name);
}
BENCHMARK(BM_SaveQsoOntoLogOf)
    ->ArgName("qsos")
    ->Arg(10)
    ->Arg(9999)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
