// Judging one FT8 period's 50 decodes against a full log: the stations
// alone, and the whole way from 50 Decode datagrams to the highlight
// datagrams for WSJT-X. A period leaves 15 seconds; the goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "digital/band_watch.h"
#include "digital/decode_worth.h"
#include "harness/wsjtx_band_activity.h"

namespace {

constexpr int kDecodes = 50;

std::string call_of(int n) {
  return "Q" + std::to_string(n % 10) + std::string(1, char('A' + n / 10 % 26)) +
         std::string(1, char('A' + n / 260 % 26)) + std::string(1, char('A' + n / 6760 % 26));
}

std::string grid_of(int n) {
  return std::string(1, char('C' + n % 6)) + std::string(1, char('L' + n / 6 % 6)) +
         std::to_string(n / 36 % 10) + std::to_string(n / 360 % 10);
}

// Every record of the QSO table used, spread over 144, 432 and 50, one in
// seven a rover.
std::unique_ptr<kestrel::LogTables> full_log() {
  auto log = std::make_unique<kestrel::LogTables>();
  log->next_record = kestrel::kFirstQsoRecord;
  const char* bands[] = {"144", "432", "50"};
  for (int n = 0; !kestrel::log_is_full(*log); ++n) {
    const std::string call = n % 7 == 0 ? call_of(n) + "/" + grid_of(n) : call_of(n);
    kestrel::record_slot(*log, log->next_record++) = {bands[n % 3], grid_of(n) + "1830 ", call};
  }
  kestrel::index_log(*log);  // as a load does
  return log;
}

// A period's messages: worked and unworked stations, rovers, reports and
// sign-offs.
std::vector<std::string> period_messages() {
  std::vector<std::string> messages;
  for (int i = 0; i < kDecodes; ++i) {
    const int n = i * 37;
    const std::string call = i % 5 == 0 ? call_of(n) + "/R" : call_of(n + 3 * (i % 2));
    switch (i % 4) {
      case 0:
        messages.push_back("CQ TEST " + call + " " + grid_of(n));
        break;
      case 1:
        messages.push_back("Q9ZZ " + call + " R " + grid_of(n + 1));
        break;
      case 2:
        messages.push_back("Q9ZZ " + call + " RR73");
        break;
      default:
        messages.push_back("Q9ZZ " + call + " -12");
        break;
    }
  }
  return messages;
}

void JudgeAPeriodsStations(benchmark::State& state) {
  const auto log = full_log();
  std::vector<kestrel::HeardStation> heard;
  for (const std::string& m : period_messages()) heard.push_back(*kestrel::heard_station_of(m));
  for (auto _ : state) benchmark::DoNotOptimize(kestrel::judge_heard(*log, 2, heard));
  state.SetLabel(std::to_string(kestrel::qso_total(*log)) + " QSOs, " + std::to_string(kDecodes) +
                 " decodes");
}
BENCHMARK(JudgeAPeriodsStations)->Unit(benchmark::kMicrosecond);

void FromDatagramsToHighlights(benchmark::State& state) {
  const auto log = full_log();
  std::vector<std::string> datagrams;
  for (const std::string& m : period_messages()) {
    harness::WsjtxDecodeSent d;
    d.message = m;
    datagrams.push_back(harness::wsjtx_decode(d));
  }
  kestrel::WsjtxStatus status;
  status.id = "WSJT-X";
  status.dial_frequency_hz = 144'174'000;
  size_t replies = 0;
  for (auto _ : state) {
    kestrel::BandWatch watch;  // every station coloured afresh
    kestrel::take_status(watch, status);
    std::vector<kestrel::WsjtxDecode> decodes;
    for (const std::string& d : datagrams) decodes.push_back(*kestrel::decode_wsjtx_decode(d));
    replies = kestrel::take_decodes(watch, *log, decodes).size();
    benchmark::DoNotOptimize(replies);
  }
  state.SetLabel(std::to_string(replies) + " highlight datagrams");
}
BENCHMARK(FromDatagramsToHighlights)->Unit(benchmark::kMicrosecond);

}  // namespace
