// The command table of the call-sign prompt: each entry reaches its command,
// and nothing that is a command is ever logged as a call sign.
#include <gtest/gtest.h>

#include "data/beam_file.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;

// Five QSOs in EM01 to EM05, which score 5 points x 5 grids = 25. Being retrieved, the log starts
// on 144 without the band prompt and its tone, so scripts begin at the call-sign prompt.
Log five_qsos() {
  Log log;
  log.retrieved = true;
  log.qsos = new_grids("144", 5);
  return log;
}

// BQ1AW has the shape of a call sign, so the command table has to be tried before an entry is
// taken as one. The missing grid prompt shows on the screen what the empty last_typed_call shows
// in the state.
TEST(Dispatch, CommandsAreNeverLoggedAsCallSigns) {
  for (const char* entry : {"BQ1AW", "`Q1AW", "SCR", "B"}) {
    harness::LoggerRun r = run_logging(five_qsos(), Script{}.line(entry));
    SCOPED_TRACE(entry);
    EXPECT_EQ(r.run->logging.last_typed_call, "");
    EXPECT_EQ(r.program.screen_dump().find("Grid Square"), std::string::npos);
  }
}

// The second entry has 14 characters, over the prompt's limit of 11, and must be known as an ALARM
// entry before the length is checked. The one tone counted is that of the band prompt answered
// with 144.
TEST(Dispatch, AlarmEntriesAreNotCountedAndKeepThePanel) {
  harness::LoggerRun r =
      run_logging(Log{}, Script{}.line("144").line("alarm1430").line("alarmx12345678"));
  EXPECT_EQ(r.run->logging.panel.step(), kestrel::PanelStep::kShown);
  EXPECT_EQ(r.program.line(3).substr(0, 35), "    Enter new freq. to change bands");
  EXPECT_EQ(r.program.tones().size(), 1u) << "no error beep for a long ALARM entry";
}

TEST(Dispatch, SummaryAndBackToTheLoggingScreen) {
  harness::LoggerRun shown = run_logging(five_qsos(), Script{}.line("q"));
  EXPECT_EQ(shown.program.line(2),
            "Band          QSOs          QSO Pts.      Grids         Points");
  harness::LoggerRun back = run_logging(five_qsos(), Script{}.line("q").type("x"));
  // Row 10 is the prompt's place without the panel; with the panel it would be row 17.
  EXPECT_EQ(back.program.line(10), " Call sign >");
  EXPECT_EQ(back.program.text_at(1, 54, 24), " Score so far =      25 ");
}

TEST(Dispatch, SavedLogChangesComeBackWithThePanelAndTheRecountedScore) {
  // 5 QSOs in 5 grids on 144 score 25; a QSO added on 432 in a sixth grid
  // makes it 7 points x 6 grids.
  Script s;
  // Q1AAA on 144 is the fixture's first QSO. The values after it describe the added one: Q9ZZ on
  // 432 at 1755 in EM10, a grid the fixture does not have.
  s.line("c").type("1").line("q1aaa").line("144").line("q9zz").line("432").line("1755");
  s.line("em10").enter().line("y");
  harness::LoggerRun r = run_logging(five_qsos(), s);
  EXPECT_EQ(r.program.text_at(1, 54, 24), " Score so far =      42 ") << r.program.screen_dump();
  EXPECT_EQ(r.program.line(3).substr(0, 35), "    Enter new freq. to change bands");
}

// The form feed needs both the plain P and a printer in use. PW or a missing printer leaves the
// paper alone, yet all three cases reach the print menu.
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
    // The record number is one more than the count of QSOs, so five QSOs end at 6.
    EXPECT_EQ(kestrel::last_qso_record(r.run->log), 6) << "the print menu works up to the last QSO";
    EXPECT_NE(r.program.screen_dump().find("1 - Print check sheets"), std::string::npos);
  }
}

TEST(Dispatch, BeamBoxIsDrawnByTheLoopTopAndGoesWithTheNextEnter) {
  Log log = five_qsos();
  // The beam table is filled in memory, so this test needs no beam file.
  log.prepare = [](kestrel::Run& run) { run.beams.records = {{"QA3XYZ", "045"}}; };
  harness::LoggerRun drawn = run_logging(log, Script{}.line("bqa3xyz"));
  // The typed bqa3xyz loses its leading B and is matched in capitals. In the PC character set \xBA
  // is the side of the box and \xF8 the degree sign.
  EXPECT_EQ(drawn.program.text_at(17, 3, 34), "\xBA QA3XYZ`s beam heading is 045\xF8  \xBA")
      << drawn.program.screen_dump();
  EXPECT_EQ(drawn.run->aids.beam_box, kestrel::BeamBox::kShown);
  // The x is no command and is dropped, but its Enter still takes the box away.
  harness::LoggerRun gone = run_logging(log, Script{}.line("bqa3xyz").line("x"));
  EXPECT_EQ(gone.program.line(17), "");
  EXPECT_EQ(gone.run->aids.beam_box, kestrel::BeamBox::kNone);
}

TEST(Dispatch, BeamLookupsStillFindTheirCallsAfterTheSummaryOfALargeLog) {
  Log log;
  log.retrieved = true;
  for (int i = 0; i < 700; ++i) log.qsos.push_back({"144", "FN201800 ", "Q1A" + std::to_string(i)});
  log.files = {{"BEAM.DAT", harness::quoted_lines({"QA3XYZ", "045"})}};
  // The table is read from BEAM.DAT before logging starts, so the lookup after the summary depends
  // on records that were in memory while all 700 QSOs were summed up.
  log.prepare = [](kestrel::Run& run) { kestrel::read_beam_table(run.beams); };
  harness::LoggerRun r = run_logging(log, Script{}.line("q").type("x").line("bqa3xyz"));
  EXPECT_EQ(r.program.text_at(17, 3, 34), "\xBA QA3XYZ`s beam heading is 045\xF8  \xBA");
  ASSERT_EQ(r.run->beams.records.size(), 1u);
}

TEST(Dispatch, NoteOnTheBandLine) {
  harness::LoggerRun r = run_logging(five_qsos(), Script{}.line("n").line("sked 432.1 at 1900"));
  EXPECT_EQ(r.program.line(9), " Freq. band in use =  144 MHz     sked 432.1 at 1900");
  // Column 35 holds the first letter of the note, after the 29 characters of the band text and
  // five blanks.
  EXPECT_EQ(r.program.cell(9, 35).fg, 15);
  EXPECT_EQ(r.program.cell(9, 35).bg, 4);
  // An empty answer to the second N removes the note.
  harness::LoggerRun gone =
      run_logging(five_qsos(), Script{}.line("n").line("sked").line("n").enter());
  EXPECT_EQ(gone.program.line(9), " Freq. band in use =  144 MHz");
}

TEST(IdleAlarm, SoundsWhileIdleWithFiveQsosAndRedrawsTheScreen) {
  Log log = five_qsos();
  log.prepare = [](kestrel::Run& run) { run.aids.alarm_slots[1] = "14:30:00"; };
  // The x takes the panel away first, so its return proves the full redraw. Three idle seconds
  // from 14:29:58 carry the clock past the alarm at 14:30:00.
  Script keys = Script{}.line("x").idle(3);
  harness::LoggerRun r = run_logging(log, keys, at(14, 29, 58));
  const std::vector<con::ToneRecord> alarm{{600, 10}, {700, 10}, {800, 12}};
  EXPECT_EQ(r.program.tones(), alarm);
  EXPECT_EQ(r.program.line(3).substr(0, 35), "    Enter new freq. to change bands")
      << "a full redraw";
  EXPECT_EQ(r.program.text_at(1, 26, 18), "  Alarm sounded   ");
  EXPECT_EQ(r.program.cell(1, 27).fg, 23);

  // With four QSOs the same idle time passes the alarm without a sound, and the status line goes
  // on showing it as set.
  log.qsos.pop_back();
  harness::LoggerRun few = run_logging(log, keys, at(14, 29, 58));
  EXPECT_TRUE(few.program.tones().empty());
  EXPECT_EQ(few.program.text_at(1, 26, 18), " Alarm:  14:30:00 ");
}

}  // namespace
