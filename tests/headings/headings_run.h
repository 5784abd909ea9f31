// HEADINGS scenario runs: BEAM.DAT fixtures in the bytes the program writes,
// key scripts from the main menu, and a run that keeps every screen shown.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness/program_run.h"
#include "harness/watched_run.h"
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

using harness::line_of;
using harness::screen_with;
using harness::screens_shown;

inline harness::ProgramRun run_watched(const harness::Files& files, const con::Script& script) {
  return harness::run_watched(headings::headings_main, files, script);
}

}  // namespace headings_test
