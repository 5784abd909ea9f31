// Key scripts and runs that bring start-up to a given screen.
#pragma once

#include <string>

#include "closing.h"
#include "harness/logger_run.h"
#include "startup/startup.h"

namespace startup_test {

// No printer, station data kept: the file-name prompt is next.
inline con::Script to_file_name() {
  return con::Script{}.enter().enter();
}

// The file menu of `name`, reached in logging mode `mode`.
inline con::Script to_file_menu(const std::string& name, char mode = '1') {
  return to_file_name().line(name).type(std::string(1, mode));
}

// Start-up alone (not the logging that follows, only the end of the run
// that its mode screen can go on to), so that the test sees the
// run state and the last screen of start-up.
inline harness::LoggerRun start(const harness::Files& files, con::Script script,
                                double clock = harness::default_clock()) {
  return harness::run_logger(
      files, std::move(script),
      [](kestrel::Run& run) {
        // The mode screen's 3 goes on to the end of the run.
        if (kestrel::run_startup(run).next == kestrel::StartupEnd::Next::kClosing)
          kestrel::close_run(run);
      },
      clock);
}

// Where a text stands on the screen: "row:col", or "" when it is not there.
inline std::string place_of(const harness::ProgramRun& p, const std::string& text) {
  for (int r = 1; r <= con::kRows; ++r) {
    size_t at = p.row(r).find(text);
    if (at != std::string::npos) return std::to_string(r) + ":" + std::to_string(at + 1);
  }
  return "";
}

}  // namespace startup_test
