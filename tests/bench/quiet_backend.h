// A machine for benchmarks: no screen, no waiting, every key Enter, and a
// printer that swallows its bytes, so only the program's own work is timed.
#pragma once

#include <benchmark/benchmark.h>

#include "console.h"

namespace bench {

struct QuietBackend : con::Backend {
  void present(const con::Screen&) override {}
  std::string read_key(double) override { return "\r"; }
  void sleep(double) override {}
  double now() override { return 0; }
  void tone(int, int) override {}
  void short_beep() override {}
  void printer_write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

}  // namespace bench
