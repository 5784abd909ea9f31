// The command table of the call-sign prompt: each entry reaches its command,
// and nothing that is a command is ever logged as a call sign.
#include <gtest/gtest.h>

#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;

Log five_qsos() {
  Log log;
  log.retrieved = true;
  log.qsos = new_grids("144", 5);
  return log;
}

TEST(Dispatch, CommandsAreNeverLoggedAsCallSigns) {
  for (const char* entry : {"BQ1AW", "`Q1AW", "SCR", "B"}) {
    harness::LoggerRun r = run_logging(five_qsos(), Script{}.line(entry));
    SCOPED_TRACE(entry);
    EXPECT_EQ(r.run->logging.last_typed_call, "");
    EXPECT_EQ(r.program.screen_dump().find("Grid Square"), std::string::npos);
  }
}

TEST(Dispatch, AlarmEntriesAreNotCountedAndKeepThePanel) {
  harness::LoggerRun r = run_logging(Log{}, Script{}.line("144").line("alarm1430").line("alarmx12345678"));
  EXPECT_EQ(r.run->logging.entry_counter, 0);
  EXPECT_EQ(r.program.line(3).substr(0, 35), "    Enter new freq. to change bands");
  EXPECT_EQ(r.program.tones().size(), 1u) << "no error beep for a long ALARM entry";
}

TEST(Dispatch, SummaryAndBackToTheLoggingScreen) {
  harness::LoggerRun shown = run_logging(five_qsos(), Script{}.line("q"));
  EXPECT_EQ(shown.program.line(2), "Band          QSOs          QSO Pts.      Grids         Points");
  harness::LoggerRun back = run_logging(five_qsos(), Script{}.line("q").type("x"));
  EXPECT_EQ(back.program.line(10), " Call sign >");
  EXPECT_EQ(back.program.text_at(1, 54, 24), " Score so far =      25 ");
}

TEST(Dispatch, PrintMenuEndsLoggingWithAFormFeedOnlyForP) {
  struct Case {
    const char* entry;
    bool printer;
    const char* printed;
  } cases[] = {{"p", true, "\f\r\n"}, {"pw", true, ""}, {"p", false, ""}};
  for (const Case& c : cases) {
    Log log = five_qsos();
    log.printer = c.printer;
    harness::LoggerRun r = run_logging(log, Script{}.line(c.entry));
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(r.program.printed(), c.printed);
    EXPECT_EQ(r.run->log.next_record, 6) << "the print menu works up to the last QSO";
    EXPECT_NE(r.program.screen_dump().find("1 - Print check sheets"), std::string::npos);
  }
}

TEST(Dispatch, BeamBoxGoesWithTheNextEnter) {
  Log log = five_qsos();
  log.prepare = [](kestrel::Run& run) { run.aids.beam_box_state = 1; };
  harness::LoggerRun drawn = run_logging(log, Script{});
  EXPECT_EQ(drawn.run->aids.beam_box_state, 2);
  harness::LoggerRun gone = run_logging(log, Script{}.line("x"));
  EXPECT_EQ(gone.run->aids.beam_box_state, 0);
}

}  // namespace
