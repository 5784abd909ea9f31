// The submission's dates of a full log, every QSO with its QSO journal
// record and every tenth one digital: each LOG QSO matched against both
// journals, then dated and put in time order.
#include <benchmark/benchmark.h>

#include "digital/received_qso.h"
#include "submission.h"

namespace {

void BM_DatesOfAFullLogFromItsJournals(benchmark::State& state) {
  submission::ContestLog contest;
  kestrel::LogTables& log = *contest.log;
  log.records[kestrel::kHeaderRecord] = {"1993 June QSO Party", "06/12", "2"};
  const int qsos = static_cast<int>(state.range(0));
  const int64_t start = *kestrel::adif_date_time("19930612", "180000");
  for (int n = 0; n < qsos; ++n) {
    const int64_t at = start + 30 * n;  // two QSOs a minute, over 9 hours
    const std::string hhmm = kestrel::adif_time_of(at).substr(0, 4);
    const std::string call = "Q" + std::to_string(n % 10) + "A" + std::to_string(n);
    kestrel::record_slot(log, kestrel::kFirstQsoRecord + n) = {"144", "FN31" + hhmm + " ", call};
    contest.journal.push_back({call, "144", "FN31", at, 0, ""});
    if (n % 10 == 0 && state.range(1)) {
      kestrel::ReceivedQso q{call, "FN31", "FT8", 144'174'000, "", "", "", at - 60, at};
      contest.digital.push_back({q, kestrel::DigitalOutcome::kLogged, call, "144", hhmm});
    }
  }
  log.next_record = kestrel::kFirstQsoRecord + qsos;
  const submission::Options options;
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(submission::submitted_qsos(contest, options, error));
  }
}
BENCHMARK(BM_DatesOfAFullLogFromItsJournals)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({9999, 0})
    ->Args({9999, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
