// The longest printouts on a full QSO table: the check sheets (26 passes
// over the log for every band) and the log sheets by band; and every sheet
// of the print menu for the fixture maker's log of 9999 QSOs.
#include <benchmark/benchmark.h>

#include <memory>

#include "closing.h"
#include "harness/big_log.h"
#include "kestsubs/check_sheets.h"
#include "print/log_sheets.h"
#include "print/print_fixture.h"
#include "print/print_menu.h"
#include "quiet_backend.h"
#include "run.h"

namespace {

// Every record of the QSO table in use, spread over five bands.
std::unique_ptr<kestrel::Run> full_log(con::Console& c) {
  auto run = std::make_unique<kestrel::Run>(c);
  kestrel::LogTables& log = run->log;
  const char* bands[] = {"50", "144", "222", "432", "1296"};
  const int band_index[] = {1, 2, 3, 4, 6};
  log.records.resize(kestrel::kQsoRecordCount);
  log.records[kestrel::kHeaderRecord] = {"1993 June QSO Party", "06/12", "2"};
  for (int r = kestrel::kFirstQsoRecord; r <= kestrel::kLastRecord; ++r) {
    const int b = r % 5;
    std::string call = "Q" + std::to_string(r % 10) + static_cast<char>('A' + r % 26) +
                       static_cast<char>('A' + r / 26 % 26) + static_cast<char>('A' + r / 7 % 26);
    log.records[r] = {bands[b], "FN20" + std::to_string(1000 + r % 1000) + " ", call};
    ++log.qso_count[band_index[b]];
    log.band_in_use[band_index[b]] = 1;
  }
  log.next_record = kestrel::kQsoRecordCount;  // the table full
  run->contest.start_date = run->contest.day_date[1] = "06/12";
  return run;
}

void CheckSheetsOfAFullLog(benchmark::State& state) {
  bench::QuietBackend backend;
  con::Console c(backend);
  auto run = full_log(c);
  std::vector<std::string> letters;
  for (char ch = 'A'; ch <= 'Z'; ++ch) letters.emplace_back(1, ch);
  for (auto _ : state) {
    kestsubs::print_check_sheets(
        c, {letters, run->contest.title, run->log.band_in_use, run->log.band_mhz,
            kestrel::last_qso_record(run->log), "QA3ABC", "FN20", run->log.records});
  }
}
BENCHMARK(CheckSheetsOfAFullLog)->Unit(benchmark::kMillisecond);

void LogSheetsByBandOfAFullLog(benchmark::State& state) {
  bench::QuietBackend backend;
  con::Console c(backend);
  auto run = full_log(c);
  for (auto _ : state) {
    run->printout.page = 1;
    kestrel::print_log_by_band(*run);  // every key read is Enter
  }
}
BENCHMARK(LogSheetsByBandOfAFullLog)->Unit(benchmark::kMillisecond);

// Choices 1 to 6 and 8 of the print menu, then 9: every start date and the
// page numbers by band taken with Enter, 1296 MHz for the one band.
void EverySheetOf9999Qsos(benchmark::State& state) {
  const std::vector<kestrel::QsoRecord> qsos = harness::big_log(9999);
  bench::KeyFeed keys;
  con::Console c(keys);
  auto run = std::make_unique<kestrel::Run>(c);
  print_fixture::fill(*run, qsos, harness::Contest{});
  for (auto _ : state) {
    keys.keys = {"1",  "2", "3", "4", "5", "\r", "\r", "\r", "\r", "\r",
                 "\r", "6", "1", "2", "9", "6",  "\r", "\r", "8",  "9"};
    try {
      kestrel::run_print_menu(*run, false);
      kestrel::close_run(*run);
    } catch (const con::ProgramEnded&) {
    }
  }
}
BENCHMARK(EverySheetOf9999Qsos)->Unit(benchmark::kMillisecond);

}  // namespace
