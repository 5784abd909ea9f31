// A digital QSO from its WSJT-X datagram to its LOG record (the journal's
// received record, the checks, the synced save, the journal's outcome)
// with 1 and with 1,000 digital QSOs before it in the LOG file and the
// journal: the cost should not grow with them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "bench/quiet_backend.h"
#include "data/log_file.h"
#include "digital/journal.h"
#include "harness/wsjtx_datagrams.h"
#include "logging/digital_qsos.h"
#include "records.h"
#include "run.h"

namespace {

std::string call_of(int n) {
  return std::string("Q1") + static_cast<char>('A' + n / 676 % 26) +
         static_cast<char>('A' + n / 26 % 26) + static_cast<char>('A' + n % 26);
}

void BM_DigitalQsoToLogRecord(benchmark::State& state) {
  char dir_name[] = "/tmp/kestrel-bench-XXXXXX";
  if (!mkdtemp(dir_name)) return state.SkipWithError("no temporary directory");
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(dir_name);
  bench::QuietBackend quiet;
  con::Console console(quiet);
  auto run = std::make_unique<kestrel::Run>(console);
  run->contest.title = "1993 June QSO Party";
  run->settings.base_name = "BENCH";
  run->settings.log_file_name = "BENCH.LOG";
  run->logging.band = "144";
  run->logging.band_index = 2;
  run->digital.log_chosen = true;  // past start-up: QSOs go to this log
  std::vector<kestrel::QsoRecord> records{{"1993 June QSO Party", "06/12", "2"}};
  std::vector<std::string> fields = {"1993 June QSO Party", "06/12", "2"};
  std::vector<kestrel::JournalEntry> journal;
  const int behind = static_cast<int>(state.range(0));
  for (int i = 0; i < behind; ++i) {
    records.push_back({"144", "EM101800 ", call_of(i)});
    fields.insert(fields.end(), {"144", "EM101800 ", call_of(i)});
    kestrel::JournalEntry entry;
    entry.qso = {call_of(i), "EM10", "FT8",       144'174'000, "-10",
                 "-12",      "100",  739'908'000, 739'908'060};
    entry.outcome = kestrel::DigitalOutcome::kReceived;
    journal.push_back(entry);
    entry.outcome = kestrel::DigitalOutcome::kLogged;
    journal.push_back(entry);
  }
  kestrel::take_log_records(run->log, std::move(records));
  kestrel::total_loaded_log(run->log);
  const kestrel::LogTables before = run->log;
  con::rewrite_fields("BENCH.LOG", fields);
  kestrel::append_to_journal(kestrel::journal_file_name("BENCH"), journal);
  int next_call = 5000;
  for (auto _ : state) {
    harness::WsjtxQso q;
    q.call = call_of(next_call++);
    q.grid = "FN20";
    const std::string datagram = harness::wsjtx_qso_logged(q);
    kestrel::take_datagrams(*run, {con::Datagram{datagram, {"127.0.0.1", 50237}}});
    kestrel::log_waiting_digital_qsos(*run);
    state.PauseTiming();
    // The table goes back to its QSOs; the files keep growing by one.
    if (run->log.next_record != before.next_record + 1) {
      state.SkipWithError("the QSO was not logged");
      break;
    }
    run->log = before;
    run->digital.report.clear();
    state.ResumeTiming();
  }
  std::filesystem::current_path(back);
  std::filesystem::remove_all(dir_name);
}
BENCHMARK(BM_DigitalQsoToLogRecord)
    ->ArgName("behind")
    ->Arg(1)
    ->Arg(1000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
