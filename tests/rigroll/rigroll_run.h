// RIGROLL scenario runs: EQUIP.DAT fixtures in the bytes the program writes,
// and key scripts that start past the banner.
#pragma once

#include <string>
#include <vector>

#include "harness/program_run.h"
#include "rigroll.h"

namespace rigroll_test {

struct Rig {
  std::string band, tx, rx, ant;  // the lines as stored, labels included
};

inline std::string equip_dat(const std::vector<Rig>& rigs) {
  std::vector<std::string> lines;
  for (const Rig& rig : rigs) lines.insert(lines.end(), {rig.band, rig.tx, rig.rx, rig.ant});
  return harness::quoted_lines(lines);
}

inline Rig rig_for(const std::string& band) {
  return {band + " MHz", "TX: " + band + " rig", "RX: " + band + " rx", "Ant: " + band + " yagi"};
}

// The record on the record screen (rows 2 to 5, column 5) as the screen
// shows it, and as `rig` would show there.
inline std::string shown_record(const harness::ProgramRun& run) {
  return run.line(2) + "|" + run.line(3) + "|" + run.line(4) + "|" + run.line(5);
}
inline std::string shown(const Rig& rig) {
  auto at_five = [](std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line.empty() ? line : "    " + line;
  };
  return at_five(rig.band) + "|" + at_five(rig.tx) + "|" + at_five(rig.rx) + "|" + at_five(rig.ant);
}

// A script that starts with the key that dismisses the banner.
inline con::Script past_banner() {
  return con::Script{}.type(" ");
}

inline harness::ProgramRun run_rigroll(const harness::Files& files, const con::Script& script) {
  return harness::run_program(rigroll::rigroll_main, files, script);
}

}  // namespace rigroll_test
