// HEADINGS scenario runs: BEAM.DAT fixtures in the bytes the program writes,
// key scripts from the main menu, and a run that keeps every screen shown.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness/program_run.h"
#include "headings.h"

namespace headings_test {

using Beam = std::pair<std::string, std::string>;  // call sign, heading

inline std::string beam_dat(const std::vector<Beam>& records) {
  std::vector<std::string> lines;
  for (const auto& [call, heading] : records) lines.insert(lines.end(), {call, heading});
  return harness::quoted_lines(lines);
}

// Records Q1AA 1, Q1AB 2 ... : call signs in key order, headings their
// record numbers.
inline std::vector<Beam> numbered(int count) {
  std::vector<Beam> records;
  for (int n = 1; n <= count; ++n) {
    std::string call = "Q1";
    call += static_cast<char>('A' + (n - 1) / 26);
    call += static_cast<char>('A' + (n - 1) % 26);
    records.push_back({call, std::to_string(n)});
  }
  return records;
}

const con::ToneRecord kEditorBeep{600, 6};
const con::ToneRecord kShortBeep{0, 0};

inline harness::ProgramRun run_headings(const harness::Files& files, const con::Script& script,
                                        double clock = harness::default_clock()) {
  return harness::run_program(headings::headings_main, files, script, clock);
}

// A scripted backend that keeps a copy of every screen presented.
class WatchingBackend : public con::ScriptedBackend {
 public:
  using ScriptedBackend::ScriptedBackend;
  void present(const con::Screen& screen) override {
    shown.push_back(screen);
    ScriptedBackend::present(screen);
  }
  std::vector<con::Screen> shown;
};

inline harness::ProgramRun run_watched(const harness::Files& files, const con::Script& script) {
  auto dir = std::make_unique<harness::TempDir>();
  for (const auto& [name, bytes] : files) dir->write(name, bytes);
  return harness::run_program_with(
      std::move(dir), std::make_unique<WatchingBackend>(script, harness::default_clock()),
      headings::headings_main);
}

inline const std::vector<con::Screen>& screens_shown(const harness::ProgramRun& run) {
  return static_cast<const WatchingBackend&>(*run.backend).shown;
}

// Row text without its trailing blanks.
inline std::string line_of(const con::Screen& s, int row) {
  std::string text = con::row_text(s, row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The first screen shown whose `row` reads `text` (trailing blanks aside);
// nullptr when none did.
inline const con::Screen* screen_with(const harness::ProgramRun& run, int row,
                                      const std::string& text) {
  for (const con::Screen& s : screens_shown(run)) {
    if (line_of(s, row) == text) return &s;
  }
  return nullptr;
}

}  // namespace headings_test
