// Entering a QSO into a log of 1100 QSOs: the worked-before scan with the
// duplicate test and the new-grid decision, the whole entry from the grid
// prompt to the synced save, and what one key at the call-sign prompt
// changes on the screen and sends to the terminal.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <clocale>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "logging/logging.h"
#include "logging/logging_steps.h"
#include "run.h"
#include "terminal/ncurses_backend.h"

namespace {

constexpr int kQsos = 1100;
const char* const kBands[] = {"50", "144", "222", "432"};

// The script has run out: the benchmark takes over again.
struct OutOfKeys {};

// Keys from a list, a clock that stands still, the screen of every present
// and the screen shown as each key was asked for.
struct KeyFeed : con::Backend {
  std::deque<std::string> keys;
  con::Screen shown, shown_before;
  std::vector<con::Screen> at_each_key;
  void present(const con::Screen& s) override {
    shown_before = shown;
    shown = s;
  }
  std::string read_key(double) override {
    at_each_key.push_back(shown);
    if (keys.empty()) throw OutOfKeys{};
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
  void sleep(double) override {}
  double now() override { return 740'000'000; }
  void tone(int, int) override {}
  void short_beep() override {}
  void printer_write(std::string_view) override {}
};

// Call signs without two numerals in a row: Q1AAA, Q1AAB, ...
std::string call_of(int station) {
  return std::string("Q1") + static_cast<char>('A' + station / 676) +
         static_cast<char>('A' + station / 26 % 26) + static_cast<char>('A' + station % 26);
}

// 275 stations, each worked on four bands.
void fill_log(kestrel::Run& run) {
  kestrel::LogTables& log = run.log;
  log.records[kestrel::kHeaderRecord] = {"1993 June QSO Party", "06/12", "2"};
  int r = kestrel::kFirstQsoRecord;
  for (int i = 0; i < kQsos; ++i, ++r) {
    const int station = i / 4;
    log.records[r] = {kBands[i % 4], "EM" + std::to_string(10 + station % 90) + "1800 ",
                      call_of(station)};
    ++log.qso_count[kestrel::band_index_of(log, kBands[i % 4])];
  }
  log.next_record = r;
  run.logging.band = "432";
  run.logging.band_index = 4;
  run.contest.title = "1993 June QSO Party";
  run.settings.retrieved = true;
}

void BM_WorkedBeforeAndNewGrid(benchmark::State& state) {
  KeyFeed keys;
  con::Console console(keys);
  auto run = std::make_unique<kestrel::Run>(console);
  fill_log(*run);
  // A station worked on three other bands, and a grid not yet worked: both
  // searches run over the whole log.
  for (auto _ : state) {
    kestrel::WorkedBefore found = kestrel::worked_before(run->log, call_of(274), "903");
    bool fresh = kestrel::is_new_grid(run->log, "432", "FN99");
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(fresh);
  }
}
BENCHMARK(BM_WorkedBeforeAndNewGrid);

// From the call sign to the record synced in the LOG file, with the
// screens of the entry drawn: a station not worked before, a new grid.
void BM_EnterQsoInto1100(benchmark::State& state) {
  char dir_name[] = "/tmp/kestrel-bench-XXXXXX";
  if (!mkdtemp(dir_name)) return state.SkipWithError("no temporary directory");
  KeyFeed keys;
  con::Console console(keys);
  auto run = std::make_unique<kestrel::Run>(console);
  fill_log(*run);
  run->settings.log_file_name = std::string(dir_name) + "/BENCH.LOG";
  for (auto _ : state) {
    keys.keys = {"F", "N", "9", "9", "\r", "Y", "\r"};
    kestrel::enter_qso(*run, "Q1ZZZ", kestrel::CallFrom::kTyped);
    state.PauseTiming();
    --run->log.next_record;  // the log goes back to 1100 QSOs
    run->log.grid_count = {};
    run->log.qso_count[4] = kQsos / 4;
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir_name);
}
BENCHMARK(BM_EnterQsoInto1100)->Unit(benchmark::kMicrosecond);

// The logging screen of a log of 1100 QSOs as it stands before and after
// one key typed at the call-sign prompt.
struct OneKey {
  con::Screen before, after;
};

OneKey one_key_at_the_prompt() {
  KeyFeed keys;
  con::Console console(keys);
  auto run = std::make_unique<kestrel::Run>(console);
  fill_log(*run);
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
  fill_log(*run);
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
