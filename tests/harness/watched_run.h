// A program run that keeps a copy of every screen it presented, for
// screens that are shown while a job runs and replaced when it ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/program_run.h"

namespace harness {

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

inline ProgramRun run_watched(const std::function<int(con::Console&)>& program, const Files& files,
                              const con::Script& script) {
  auto dir = std::make_unique<TempDir>();
  for (const auto& [name, bytes] : files) dir->write(name, bytes);
  return run_program_with(std::move(dir),
                          std::make_unique<WatchingBackend>(script, default_clock()), program);
}

inline const std::vector<con::Screen>& screens_shown(const ProgramRun& run) {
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
inline const con::Screen* screen_with(const ProgramRun& run, int row, const std::string& text) {
  for (const con::Screen& s : screens_shown(run)) {
    if (line_of(s, row) == text) return &s;
  }
  return nullptr;
}

}  // namespace harness
