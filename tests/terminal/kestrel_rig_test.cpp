// The logger in a real terminal reading the real daemon's dummy rig: moved
// by rigctl to 432.100 while the logger sits at the prompt on 144, the
// logging screen goes to 432, a QSO typed then is on 432 and journalled at
// 432.100000 in USB; the daemon killed, the logger says since when the rig
// is lost and a typed QSO still saves.
#include <gtest/gtest.h>

#include <cstdlib>

#include "digital/qso_journal.h"
#include "terminal/tmux_run.h"
#include "tools/fake_rigctld.h"

namespace {

using terminal::TmuxRun;

bool rigctl(int port, const std::string& command) {
  const std::string line =
      "rigctl -m 2 -r 127.0.0.1:" + std::to_string(port) + " " + command + " >/dev/null 2>&1";
  return std::system(line.c_str()) == 0;
}

void log_qso(TmuxRun& run, const std::string& call, const std::string& grid) {
  run.type(call);
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Grid Square =")) << run.screen();
  run.type(grid);
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("QSO complete")) << run.screen();
  run.type("y");
  run.keys({"Enter"});
}

TEST(KestrelRigTerminal, TheBandFollowsTheRigAndATypedQsoKeepsItsFrequency) {
  harness::RealRigctld daemon;
  if (daemon.port() == 0) GTEST_SKIP() << "rigctld is not installed (libhamlib-utils)";
  ASSERT_TRUE(rigctl(daemon.port(), "F 144200000 M USB 2400"));
  std::vector<std::string> args = terminal::kestrel_args();
  args.insert(args.end(), {"--rig", "127.0.0.1:" + std::to_string(daemon.port())});
  TmuxRun run(KESTREL_BIN,
              {{"NAME.DAT", harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"})}},
              args);
  ASSERT_EQ(terminal::new_real_time_log(run, "june93", "144"), "");
  ASSERT_TRUE(run.wait_for("144.2000 USB")) << run.screen();

  ASSERT_TRUE(rigctl(daemon.port(), "F 432100000"));
  ASSERT_TRUE(run.wait_for("Freq. band in use =  432 MHz")) << run.screen();
  log_qso(run, "q1aw", "fn20");
  ASSERT_TRUE(run.wait_for("Q1AW          FN20")) << run.screen();
  EXPECT_NE(run.file("JUNE93.LOG").find("\"432\"\r\n\"FN20"), std::string::npos);
  const auto journal = kestrel::read_qso_journal(run.file("JUNE93.QSO"));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].frequency_hz, 432'100'000u);
  EXPECT_EQ(journal[0].mode, "USB");

  daemon.kill();
  ASSERT_TRUE(run.wait_for("Rig lost since")) << run.screen();
  log_qso(run, "q2xy", "fn21");
  ASSERT_TRUE(run.wait_for("Total QSOs = 2")) << run.screen();
  EXPECT_NE(run.file("JUNE93.LOG").find("Q2XY"), std::string::npos);
  EXPECT_EQ(kestrel::read_qso_journal(run.file("JUNE93.QSO")).at(1).frequency_hz, 0u);
}

}  // namespace
