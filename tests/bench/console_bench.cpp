// What the terminal backend sends for one present(): a single changed cell
// (the running clock's usual second) against a whole new screen, on a
// pseudo-terminal of 80 x 25. The byte counts are the figures that matter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <thread>

#include "terminal/ncurses_backend.h"

namespace {

// A pseudo-terminal whose other end is read (and counted) all the time, so
// the backend never waits on a full buffer.
struct CountedPty {
  int master = -1;
  int slave = -1;
  FILE* out = nullptr;
  FILE* in = nullptr;
  std::atomic<long long> bytes{0};
  std::atomic<bool> stop{false};
  std::thread reader;

  CountedPty() {
    winsize size{};
    size.ws_row = con::kRows;
    size.ws_col = con::kCols;
    openpty(&master, &slave, nullptr, nullptr, &size);
    fcntl(master, F_SETFL, O_NONBLOCK);
    out = fdopen(dup(slave), "w");
    in = fdopen(dup(slave), "r");
    reader = std::thread([this] {
      char buf[65536];
      while (!stop) {
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) bytes += n;
        if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  ~CountedPty() {
    stop = true;
    reader.join();
    ::close(slave);
    ::close(master);
    std::fclose(out);
    std::fclose(in);
  }
  long long settled_bytes() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return bytes;
  }
};

void present_and_count(benchmark::State& state, bool whole_screen) {
  std::setlocale(LC_ALL, "C.UTF-8");
  CountedPty pty;
  long long before = 0;
  long long presents = 0;
  {
    con::NcursesBackend backend(pty.out, pty.in, "xterm-256color");
    if (!backend.ready()) {
      state.SkipWithError("no terminal description for xterm-256color");
      return;
    }
    con::Screen screen;
    backend.present(screen);
    before = pty.settled_bytes();
    int flip = 0;
    for (auto _ : state) {
      flip ^= 1;
      if (whole_screen) {
        for (con::Cell& cell : screen.cells)
          cell = {static_cast<unsigned char>(flip ? 0xB0 : 'A'), 15, 1};
      } else {
        screen.at(1, 80).ch = static_cast<unsigned char>('0' + flip);
      }
      backend.present(screen);
      ++presents;
    }
  }
  long long sent = pty.settled_bytes() - before;
  state.counters["bytes_per_present"] = presents > 0 ? static_cast<double>(sent) / presents : 0;
}

void BM_PresentOneChangedCell(benchmark::State& state) {
  present_and_count(state, false);
}
void BM_PresentWholeScreen(benchmark::State& state) {
  present_and_count(state, true);
}

BENCHMARK(BM_PresentOneChangedCell);
BENCHMARK(BM_PresentWholeScreen);

}  // namespace
