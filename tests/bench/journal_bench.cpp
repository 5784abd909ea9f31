// The journal of digital QSOs at the size of a busy contest, 1000 QSOs each
// received and logged: one poll's arrivals appended and synced in one write
// (one QSO, and a flood's 32), and the read at the start of logging that
// finds the QSOs a stop left unsettled; and a hostile "Logged ADIF" datagram
// of 64 KB read as the keyboard waits.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "digital/adif.h"
#include "digital/journal.h"
#include "digital/journal_start.h"
#include "records.h"

namespace {

kestrel::JournalEntry entry(int n, kestrel::DigitalOutcome outcome) {
  kestrel::JournalEntry e;
  e.qso = {"Q1A" + std::to_string(n),
           "FN20",
           "FT8",
           144'174'000,
           "-10",
           "-12",
           "100",
           739'908'000 + 60 * n,
           739'908'060 + 60 * n};
  e.outcome = outcome;
  if (outcome == kestrel::DigitalOutcome::kLogged) e = {e.qso, outcome, e.qso.call, "144", "1800"};
  return e;
}

std::string busy_journal() {
  std::string bytes = kestrel::journal_header_text();
  for (int n = 0; n < 1000; ++n) {
    bytes += kestrel::journal_record_text(entry(n, kestrel::DigitalOutcome::kReceived));
    bytes += kestrel::journal_record_text(entry(n, kestrel::DigitalOutcome::kLogged));
  }
  return bytes;
}

void BM_JournalArrivalsOfOnePoll(benchmark::State& state) {
  char dir_name[] = "/tmp/kestrel-bench-XXXXXX";
  if (!mkdtemp(dir_name)) return state.SkipWithError("no temporary directory");
  const std::string path = std::string(dir_name) + "/BENCH.DIG";
  const std::string journal = busy_journal();
  std::vector<kestrel::JournalEntry> arrivals;
  for (int n = 0; n < state.range(0); ++n)
    arrivals.push_back(entry(2000 + n, kestrel::DigitalOutcome::kReceived));
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << journal;
    state.ResumeTiming();
    if (!kestrel::append_to_journal(path, arrivals)) {
      state.SkipWithError("append failed");
      break;
    }
  }
  std::filesystem::remove_all(dir_name);
}
BENCHMARK(BM_JournalArrivalsOfOnePoll)
    ->ArgName("qsos")
    ->Arg(1)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond);

void BM_UnsettledQsosAtTheStart(benchmark::State& state) {
  const std::string journal = busy_journal() + kestrel::journal_record_text(
                                                   entry(5000, kestrel::DigitalOutcome::kReceived));
  for (auto _ : state) {
    const auto unsettled = kestrel::unsettled_qsos(kestrel::read_journal(journal));
    benchmark::DoNotOptimize(unsettled.data());
  }
}
BENCHMARK(BM_UnsettledQsosAtTheStart)->Unit(benchmark::kMillisecond);

// The start of logging on a journal of 1000 QSOs received and logged and one
// left unsettled, as the logger reads it: the whole bytes read, settled and
// their intents looked for (the journal as older loggers wrote it, without
// settled-up-to points), against the read from the last point of the same
// journal as the logger writes it now.
void BM_JournalAtTheStartOfLogging(benchmark::State& state) {
  const bool with_points = state.range(0) == 1;
  char dir_name[] = "/tmp/kestrel-bench-XXXXXX";
  if (!mkdtemp(dir_name)) return state.SkipWithError("no temporary directory");
  const std::string path = std::string(dir_name) + "/BENCH.DIG";
  { std::ofstream(path, std::ios::binary) << kestrel::journal_header_text(); }
  for (int n = 0; n <= 1000; ++n) {
    std::string bytes = kestrel::journal_record_text(entry(n, kestrel::DigitalOutcome::kReceived));
    if (n < 1000) bytes += kestrel::journal_record_text(entry(n, kestrel::DigitalOutcome::kLogged));
    const long long before = con::file_size(path);
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
    if (with_points &&
        before / kestrel::kSettledPointEvery != con::file_size(path) / kestrel::kSettledPointEvery)
      kestrel::append_settled_point(path);
  }
  for (auto _ : state) {
    size_t to_log = 0;
    if (with_points) {
      to_log = kestrel::read_journal_start(path)->still_to_log.size();
    } else {
      const std::optional<std::string> bytes = con::read_file(path);
      to_log = kestrel::qsos_still_to_log(kestrel::read_journal(*bytes)).size();
      benchmark::DoNotOptimize(kestrel::read_intents(*bytes).data());
    }
    if (to_log != 1) state.SkipWithError("not the one QSO still to log");
  }
  state.counters["journal_bytes"] = static_cast<double>(con::file_size(path));
  std::filesystem::remove_all(dir_name);
}
BENCHMARK(BM_JournalAtTheStartOfLogging)
    ->ArgName("points")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// 64 KB of "<" and one ">": every "<" a tag start that comes to nothing.
void BM_HostileAdifDatagram(benchmark::State& state) {
  const std::string text = std::string(65535, '<') + ">";
  for (auto _ : state) {
    const auto records = kestrel::read_adif(text, 1);
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(BM_HostileAdifDatagram)->Unit(benchmark::kMicrosecond);

}  // namespace
