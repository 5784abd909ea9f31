// Machines for benchmarks: no screen, no waiting, every key Enter, and a
// printer that swallows its bytes, so only the program's own work is timed;
// and one that types keys from a list.
#pragma once

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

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

// The list of keys has run out: the benchmark takes over again.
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
  void printer_write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

}  // namespace bench
