// Entering a QSO into a log of 100 and of 9999 QSOs: the worked-before
// lookup with the duplicate test and the new-grid decision, the whole entry
// from the grid prompt to the synced save, the retrieval of a log to the
// logging screen, and what one key at the call-sign prompt changes on the
// screen and sends to the terminal.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/log_file.h"
#include "digital/journal.h"
#include "harness/big_log.h"
#include "harness/program_run.h"
#include "logging/logging.h"
#include "logging/logging_steps.h"
#include "quiet_backend.h"
#include "run.h"
#include "startup/startup_steps.h"
#include "terminal/ncurses_backend.h"

namespace {

using bench::KeyFeed;
using bench::OutOfKeys;

constexpr int kFull = 9999;

// The fixture maker's log of `qsos` QSOs, as a load leaves it.
void fill_log(kestrel::Run& run, int qsos) {
  kestrel::LogTables& log = run.log;
  std::vector<kestrel::QsoRecord> records{{"1993 June QSO Party", "06/12", "2"}};
  for (kestrel::QsoRecord& q : harness::big_log(qsos)) records.push_back(std::move(q));
  kestrel::take_log_records(log, std::move(records));
  kestrel::total_loaded_log(log);
  run.logging.band = "432";
  run.logging.band_index = 4;
  run.contest.title = "1993 June QSO Party";
  run.settings.retrieved = true;
}

// A station worked on four other bands, and a grid not yet worked.
void BM_WorkedBeforeAndNewGrid(benchmark::State& state) {
  KeyFeed keys;
  con::Console console(keys);
  auto run = std::make_unique<kestrel::Run>(console);
  fill_log(*run, static_cast<int>(state.range(0)));
  const std::string call = harness::big_log_call(static_cast<int>(state.range(0)) / 5 - 1);
  for (auto _ : state) {
    kestrel::WorkedBefore found = kestrel::worked_before(run->log, call, "903");
    bool fresh = kestrel::is_new_grid(run->log, "432", "EM99");
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(fresh);
  }
}
BENCHMARK(BM_WorkedBeforeAndNewGrid)->Arg(100)->Arg(kFull - 1);

// From the call sign to the record synced in the LOG file, with the
// screens of the entry drawn and the score: a station not worked before, a
// new grid, appended to the LOG file of the log. The log is put back as it
// was between the saves, untimed; the file grows by a record a save, as in
// a contest (the first save reads it whole, as after a retrieval).
void BM_EnterQso(benchmark::State& state) {
  char dir_name[] = "/tmp/kestrel-bench-XXXXXX";
  if (!mkdtemp(dir_name)) return state.SkipWithError("no temporary directory");
  KeyFeed keys;
  con::Console console(keys);
  auto run = std::make_unique<kestrel::Run>(console);
  fill_log(*run, static_cast<int>(state.range(0)));
  const std::string file = std::string(dir_name) + "/BENCH.LOG";
  const std::string bytes =
      harness::big_log_file(harness::big_log(static_cast<int>(state.range(0))));
  harness::TempDir::write_at(file, bytes);
  run->settings.log_file_name = file;
  const kestrel::LogTables before = run->log;
  for (auto _ : state) {
    keys.keys = {"E", "M", "9", "9", "\r", "Y", "\r"};
    kestrel::enter_qso(*run, "Q9ZZZ", kestrel::CallFrom::kTyped);
    state.PauseTiming();
    run->log = before;
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir_name);
}
BENCHMARK(BM_EnterQso)->Arg(100)->Arg(kFull - 1)->Unit(benchmark::kMicrosecond);

// A LOG file read, totalled and indexed, and the logging screen drawn up to
// the call-sign prompt.
void BM_RetrieveToTheLoggingScreen(benchmark::State& state) {
  harness::TempDir dir;
  const std::vector<kestrel::QsoRecord> qsos = harness::big_log(static_cast<int>(state.range(0)));
  dir.write("BIG.LOG", harness::big_log_file(qsos));
  // With its second argument, every QSO came from WSJT-X: the journal of
  // digital QSOs holds its received and logged records.
  if (state.range(1) != 0) {
    std::string journal = kestrel::journal_header_text();
    int64_t at = 739'900'800;  // 12 June 1993, 1800 UTC
    for (const kestrel::QsoRecord& q : qsos) {
      const kestrel::ReceivedQso received{
          q.call, kestrel::grid_of(q), "FT8", 144'174'000, "-10", "-12", "", at, at + 15};
      journal +=
          kestrel::journal_record_text({received, kestrel::DigitalOutcome::kReceived, "", "", ""});
      journal += kestrel::journal_record_text(
          {received, kestrel::DigitalOutcome::kLogged, q.call, q.band, kestrel::time_of(q)});
      at += 30;
    }
    dir.write("BIG.DIG", journal);
  }
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  for (auto _ : state) {
    KeyFeed keys;
    con::Console console(keys);
    auto run = std::make_unique<kestrel::Run>(console);
    run->settings.base_name = "BIG";
    run->settings.log_file_name = "BIG.LOG";
    run->settings.retrieved = true;
    kestrel::load_log(*run);
    try {
      kestrel::run_logging(*run);
    } catch (const OutOfKeys&) {
    }
    benchmark::DoNotOptimize(keys.shown.cells.data());
  }
  std::filesystem::current_path(before);
}
BENCHMARK(BM_RetrieveToTheLoggingScreen)
    ->Args({1000, 0})
    ->Args({kFull, 0})
    ->Args({1000, 1})
    ->Args({kFull, 1})
    ->Unit(benchmark::kMillisecond);

// The logging screen of a log of 1100 QSOs as it stands before and after one key
// typed at the call-sign prompt.
struct OneKey {
  con::Screen before, after;
};

OneKey one_key_at_the_prompt() {
  KeyFeed keys;
  con::Console console(keys);
  auto run = std::make_unique<kestrel::Run>(console);
  fill_log(*run, 1100);
  keys.keys = {"", "Q"};
  try {
    kestrel::run_logging(*run);
  } catch (const OutOfKeys&) {
  }
  return {keys.shown_before, keys.shown};
}

// From the band selection to one key at the prompt; the counter is the
// number of cells that key changed.
void BM_OneKeyAtThePrompt(benchmark::State& state) {
  OneKey screens;
  for (auto _ : state) screens = one_key_at_the_prompt();
  long changed = 0;
  for (size_t i = 0; i < screens.after.cells.size(); ++i)
    changed += screens.after.cells[i] != screens.before.cells[i];
  state.counters["changed_cells"] = static_cast<double>(changed);
}
BENCHMARK(BM_OneKeyAtThePrompt)->Unit(benchmark::kMicrosecond);

// The terminal backend writing into a file, whose growth is the byte count:
// the two screens presented in turn again and again, or (`one_way`) the
// second after the first each time, counting the second only.
double terminal_bytes_per_present(benchmark::State& state, const OneKey& screens,
                                  bool one_way = false) {
  std::setlocale(LC_ALL, "C.UTF-8");
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  FILE* out = std::tmpfile();
  FILE* in = std::fopen("/dev/null", "r");
  long sent = 0, presents = 0;
  {
    con::NcursesBackend terminal(out, in, "xterm-256color");
    if (!terminal.ready()) {
      state.SkipWithError("no terminal description for xterm-256color");
    } else {
      terminal.present(screens.before);
      std::fflush(out);
      long start = std::ftell(out);
      bool typed = false;
      for (auto _ : state) {
        typed = !typed;
        if (one_way && !typed) {
          state.PauseTiming();
          sent += std::ftell(out) - start;
          terminal.present(screens.before);
          typed = true;
          start = std::ftell(out);
          state.ResumeTiming();
        }
        terminal.present(typed ? screens.after : screens.before);
        ++presents;
      }
      sent += std::ftell(out) - start;
    }
  }
  std::fclose(out);
  std::fclose(in);
  return presents > 0 ? static_cast<double>(sent) / presents : 0;
}

// What the terminal backend sends for that key (and for its Backspace).
void BM_TerminalBytesForOneKey(benchmark::State& state) {
  const OneKey screens = one_key_at_the_prompt();
  state.counters["bytes_per_key"] = terminal_bytes_per_present(state, screens);
}
BENCHMARK(BM_TerminalBytesForOneKey);

// The screen with a call typed at the prompt, and the one that follows its
// Enter: the worked-before check of a new station, asking for its grid.
void BM_TerminalBytesAfterACallsEnter(benchmark::State& state) {
  KeyFeed keys;
  con::Console console(keys);
  auto run = std::make_unique<kestrel::Run>(console);
  fill_log(*run, 1100);
  keys.keys = {"", "Q", "1", "Z", "Z", "Z", "\r"};
  try {
    kestrel::run_logging(*run);
  } catch (const OutOfKeys&) {
  }
  const size_t asked = keys.at_each_key.size();
  const OneKey screens{keys.at_each_key[asked - 2], keys.at_each_key[asked - 1]};
  state.counters["bytes_per_screen"] = terminal_bytes_per_present(state, screens, true);
}
BENCHMARK(BM_TerminalBytesAfterACallsEnter);

}  // namespace
