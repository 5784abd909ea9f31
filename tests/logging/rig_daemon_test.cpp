// The logging screen reading a rig through the real daemon's dummy rig and a
// stand-in for its faults, on real sockets of 127.0.0.1 while the script
// drives the keys and the clock: the band follows rigctl's move, a
// transverter's IF keeps the band typed and journals the on-air frequency,
// the rig's mode reaches the submission, --rig-qsy moves the rig, and a rig
// killed, restarted or talking nonsense is a line on row 24, never a fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "digital/qso_journal.h"
#include "harness/live_peers.h"
#include "logging/logging_fixture.h"
#include "submission.h"
#include "tools/fake_rigctld.h"

namespace {

using namespace logging_test;
using con::Script;

// The daemon's answers may take a while on a loaded machine: only the
// fault tests meet the reply deadline, in script time.
constexpr kestrel::RigTiming kPatient{500, 30'000, 30'000, 1'000, 30'000};

// Runs the logger with real sockets behind the script. `log` is a copy, so wrapping its prepare
// hook leaves the caller's Log as it was. The rig options go in first and the caller's own hook
// runs after them, so a test's hook sees the run with its rig already set.
harness::LoggerRun run_with_rig(Log log, Script script, kestrel::RigOptions rig) {
  // The hook is copied out before it is replaced: a wrapper that called log.prepare itself would
  // call itself without end.
  const std::function<void(kestrel::Run&)> more = log.prepare;
  log.prepare = [rig, more](kestrel::Run& run) {
    run.rig.options = rig;
    if (more) more(run);
  };
  return harness::run_logger_with(
      with_log_file(log),
      std::make_unique<harness::LivePeersBackend>(std::move(script), harness::default_clock()),
      [&](kestrel::Run& run) { start_logging(run, log); });
}

// Options for a rig on this machine. Tests against the real daemon take the patient timing; a test
// that passes {} for the timing gets RigTiming's own defaults, so that a silent rig is given up
// within the script's idle seconds.
kestrel::RigOptions rig_at(int port, std::vector<kestrel::Transverter> transverters = {},
                           bool qsy = false, kestrel::RigTiming timing = kPatient) {
  kestrel::RigOptions rig;
  rig.use = true;
  rig.port = port;
  rig.transverters = std::move(transverters);
  rig.qsy = qsy;
  rig.timing = timing;
  return rig;
}

// rigctl against the daemon: its output, without the line end.
std::string rigctl(int port, const std::string& command) {
  // Errors are folded into the output, so a test that expects "" from a set command fails with
  // rigctl's own words in the message.
  const std::string line =
      "rigctl -m 2 -r 127.0.0.1:" + std::to_string(port) + " " + command + " 2>&1";
  std::string out;
  if (FILE* p = ::popen(line.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// The rig's part of row 24, the 24 columns from 56 on, without the blanks around it. On a blank
// row the first erase empties the text and the second starts at npos + 1, which is 0, so the
// result is "" and nothing is thrown.
std::string row_24_right(const harness::ProgramRun& r) {
  std::string text = r.text_at(24, 56, 24);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A dial from 28 to 30 MHz stands for the dial plus 404 MHz on the air: 28,200,000 + 404,000,000 =
// 432,200,000 Hz.
const kestrel::Transverter k432On28{4, 28'000'000, 30'000'000, 404'000'000};

// A macro because GTEST_SKIP returns from the function it stands in: inside a helper it would
// leave the helper and the test would run on without a daemon.
#define NEEDS_THE_DAEMON(daemon) \
  if ((daemon).port() == 0) GTEST_SKIP() << "rigctld is not installed (libhamlib-utils)"

// The rig is moved from outside while the logger runs. Each rigctl command is followed by idle
// seconds, so that the logger has read the new frequency or mode before the next QSO is typed; the
// first QSO is thus saved on 432.1 USB and the second in CW.
TEST(RigDaemon, TheBandFollowsTheRigAndEachQsoKeepsItsFrequencyAndMode) {
  harness::RealRigctld daemon;
  NEEDS_THE_DAEMON(daemon);
  // The rig starts on the band the script types first, so the later change to 432 can come only
  // from the rigctl command.
  ASSERT_EQ(rigctl(daemon.port(), "F 144200000 M USB 2400"), "");
  Log log;
  log.files["NAME.DAT"] = harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"});
  harness::LoggerRun r =
      run_with_rig(log,
                   Script{}
                       .line("144")
                       .idle(2)
                       .meanwhile([&] { EXPECT_EQ(rigctl(daemon.port(), "F 432100000"), ""); })
                       .idle(2)
                       .line("q1aw")
                       .line("fn20")
                       .line("y")
                       .meanwhile([&] { EXPECT_EQ(rigctl(daemon.port(), "M CW 500"), ""); })
                       .idle(2)
                       .line("q2xy")
                       .line("fn21")
                       .line("y")
                       .idle(1),
                   rig_at(daemon.port()));
  EXPECT_EQ(r.run->logging.band, "432");
  EXPECT_EQ(r.program.line(16), " Freq. band in use =  432 MHz") << r.program.screen_dump();
  EXPECT_EQ(row_24_right(r.program), "432.1000 CW");
  const auto journal = kestrel::read_qso_journal(r.program.file("TEST.QSO"));
  ASSERT_EQ(journal.size(), 2u);
  // The number in a tag is the length of its value: 432.100000 has 10 characters, USB has 3.
  EXPECT_NE(kestrel::qso_journal_record_text(journal[0]).find("<FREQ:10>432.100000 <MODE:3>USB"),
            std::string::npos)
      << kestrel::qso_journal_record_text(journal[0]);
  EXPECT_EQ(journal[1].mode, "CW");
  // The submission of the directory: the USB QSO as PH, the CW one as CW.
  std::string out, err;
  // The export is given a bare name, TEST, and so works in the current directory. That belongs to
  // the whole process, so it is put back for the tests that follow.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(r.program.dir->path());
  // PH is asked for the whole log, yet the CW QSO must keep the mode its journal gives it; the two
  // modes together make the category MIXED.
  ASSERT_EQ(submission::export_main({"--mode", "PH", "TEST"}, out, err), 0) << err;
  std::filesystem::current_path(before);
  const std::string cabrillo = r.program.file("TEST.CBR");
  EXPECT_NE(cabrillo.find("CATEGORY-MODE: MIXED\r\n"), std::string::npos) << cabrillo;
  EXPECT_NE(cabrillo.find("QSO:   432 PH 1993-06-12"), std::string::npos) << cabrillo;
  EXPECT_NE(cabrillo.find("QSO:   432 CW 1993-06-12"), std::string::npos) << cabrillo;
}

// The dial starts at 144.050, off the frequency expected later, so that 144.200 shows the typed
// band moved it. The rig is then tuned within 28 to 30 MHz, where only the transverter makes the
// reading a 432 one.
TEST(RigDaemon, ATransvertersIfKeepsTheBandTypedAndTheRigQsyMovesTheDial) {
  harness::RealRigctld daemon;
  NEEDS_THE_DAEMON(daemon);
  ASSERT_EQ(rigctl(daemon.port(), "F 144050000 M USB 2400"), "");
  // Read in the middle of the script and checked after it, since the later steps move the dial
  // again.
  std::string dial_after_144;
  harness::LoggerRun r =
      run_with_rig({},
                   Script{}
                       .line("50")
                       .idle(2)
                       .line("144")
                       .idle(2)
                       .meanwhile([&] { dial_after_144 = rigctl(daemon.port(), "f"); })
                       .line("432")
                       .idle(2)
                       .meanwhile([&] { EXPECT_EQ(rigctl(daemon.port(), "F 28200000"), ""); })
                       .idle(2)
                       .line("q1aw")
                       .line("fn20")
                       .line("y")
                       .idle(1),
                   rig_at(daemon.port(), {k432On28}, true));
  EXPECT_EQ(dial_after_144, "144200000") << "the typed 144 moved the rig to its calling frequency";
  EXPECT_EQ(r.run->logging.band, "432") << "28.200 is 432.200 through the transverter";
  EXPECT_EQ(row_24_right(r.program), "432.2000 USB");
  const auto journal = kestrel::read_qso_journal(r.program.file("TEST.QSO"));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].band, "432");
  EXPECT_EQ(journal[0].frequency_hz, 432'200'000u);
}

// Three runs: a rig that dies and comes back while a QSO is logged, a logger that leaves for the
// print menu, and a rig whose replies cannot be read. All use the default timing, as the loss has
// to be noticed within the script.
TEST(RigDaemon, ARigKilledRestartedOrTalkingNonsenseIsALineOnRow24) {
  harness::FakeRigctld fake;
  Log log;
  // Filled in by the prepare hook, so that a script step can look at the screen while the logger
  // is still running.
  kestrel::Run* running = nullptr;
  log.prepare = [&](kestrel::Run& run) { running = &run; };
  std::string row_24_lost;
  harness::LoggerRun r =
      run_with_rig(log,
                   Script{}
                       .line("144")
                       .idle(2)
                       .meanwhile([&] { fake.kill(); })
                       .idle(2)
                       .meanwhile([&] { row_24_lost = con::row_text(running->console.screen, 24); })
                       .line("q1aw")
                       .line("fn20")
                       .line("y")
                       .idle(1)
                       .meanwhile([&] { fake.restart(); })
                       .idle(20),
                   rig_at(fake.port(), {}, false, {}));
  // Offset 55 is column 56, and the 25 characters reach column 80: three blanks, the 20 of the
  // message, two blanks.
  EXPECT_EQ(row_24_lost.substr(55), "   Rig lost since 18:00  ") << "logging goes on";
  EXPECT_EQ(r.run->log.records[kestrel::kFirstQsoRecord].call, "Q1AW") << "the QSO saved";
  const auto journal = kestrel::read_qso_journal(r.program.file("TEST.QSO"));
  ASSERT_EQ(journal.size(), 1u);
  // Zero stands for a frequency not known; the QSO is journalled all the same.
  EXPECT_EQ(journal[0].frequency_hz, 0u) << "no rig heard at the save";
  EXPECT_EQ(row_24_right(r.program), "144.2000 USB") << "heard again after the restart";
  // One connection before the kill and at least one after the restart.
  EXPECT_GE(fake.connections_taken(), 2);

  // The print menu reads the rig no more.
  harness::LoggerRun ended = run_with_rig({}, Script{}.line("144").idle(2).line("pw").idle(2),
                                          rig_at(fake.port(), {}, false, {}));
  // Leaving the logging screen must drop the link and also leave no wake-up time set for it.
  EXPECT_EQ(ended.run->rig.link, nullptr);
  EXPECT_EQ(ended.program.console->wake_at, 0);

  // The frequency is on another band than the one typed: had a single reply been believed, the
  // band would have gone to 432. The count of dropped replies shows that they did arrive and were
  // turned away.
  harness::FakeRigctld nonsense({.garbage = true, .frequency_hz = 432'100'000});
  harness::LoggerRun g =
      run_with_rig({}, Script{}.line("144").idle(5), rig_at(nonsense.port(), {}, false, {}));
  EXPECT_EQ(g.run->logging.band, "144");
  EXPECT_GT(g.run->rig.link->dropped_replies(), 0);
  EXPECT_EQ(row_24_right(g.program), "Rig lost since 18:00");
}

// A rig that would answer is listening at the port given, so any attempt to reach it would be
// counted.
TEST(RigDaemon, WithoutRigTheLoggerReachesNoRigAndShowsNothing) {
  harness::FakeRigctld fake;
  kestrel::RigOptions no_rig = rig_at(fake.port());
  no_rig.use = false;  // the address and port alone change nothing
  harness::LoggerRun r = run_with_rig(
      {}, Script{}.line("144").idle(2).line("q1aw").line("fn20").line("y").idle(2), no_rig);
  EXPECT_EQ(fake.connections_taken(), 0);
  EXPECT_EQ(r.run->rig.link, nullptr);
  EXPECT_EQ(r.program.console->wake_at, 0);
  EXPECT_EQ(r.program.line(24), "");
  EXPECT_EQ(r.program.file("TEST.QSO").find("<FREQ"), std::string::npos);
}

// Both lines want row 24 at once, and the notice is longer than the room left beside the rig's.
TEST(RigDaemon, Row24KeepsTheDigitalNoticeAtItsLeftAndTheRigAtItsRight) {
  harness::FakeRigctld fake;
  Log log;
  kestrel::Run* running = nullptr;
  log.prepare = [&](kestrel::Run& run) { running = &run; };
  harness::LoggerRun r = run_with_rig(
      log,
      Script{}
          .line("144")
          .meanwhile([&] {
            // Written straight into the run, in place of a port that is really taken.
            running->digital.notice =
                "Digital QSOs are not being received: 127.0.0.1:2237: Address already in use";
            running->digital.notice_changed = true;
          })
          .idle(2),
      rig_at(fake.port(), {}, false, {}));
  // The rig's 12 characters end at column 78, as on the other screens, and the notice loses its
  // last words, "Address already in use".
  EXPECT_EQ(r.program.row(24),
            " Digital QSOs are not being received: 127.0.0.1:2237: "
            "            144.2000 USB  ")
      << "the notice cut to end before the rig's line";
  // Each part keeps its own colours: column 2 is in the notice, column 70 inside the frequency,
  // which starts at column 67.
  EXPECT_EQ(r.program.cell(24, 2).bg, con::kRed);
  EXPECT_EQ(r.program.cell(24, 70).bg, con::kWhite);
}

}  // namespace
