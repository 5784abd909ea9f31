// QSO entry at the logging screen: call-sign check, worked-before and
// duplicate, grid, time, confirmation, new-grid marker and the LOG file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "harness/faults.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;
using kestrel::QsoRecord;

// Several tests compare this with tones().back(): a run whose last tone it is ended on a refusal,
// or on a question such as the earlier-time one.
const con::ToneRecord kErrorBeep{600, 5};
const con::ToneRecord kAttention{700, 4};

int count(const std::vector<con::ToneRecord>& tones, const con::ToneRecord& tone) {
  return static_cast<int>(std::count(tones.begin(), tones.end(), tone));
}

// Q1AW worked on 144 at 1800 as the first grid of the band.
Log worked_q1aw() {
  // With retrieved set, a script starts at the call-sign prompt on the band of the stored QSOs and
  // types no band first. A band typed there, such as 432, switches to it.
  Log log;
  log.retrieved = true;
  log.qsos = {{"144", "FN201800 1 - 144", "Q1AW"}};
  return log;
}

// One station goes through all three outcomes of the worked-before check. The new-grid number is
// kept per band, so FN20 is number 1 on 144 and number 1 again on 432.
TEST(QsoEntry, NewGridThenWorkedBeforeOnAnotherBandThenDuplicate) {
  Log log;
  Script keys = Script{}.line("144").line("q1aw").line("fn20").line("y");
  // No grid line follows the second q1aw, because the 144 QSO supplies FN20 and the next answer is
  // already the confirmation. The third q1aw finds itself on 432 and is refused.
  keys.line("432").line("q1aw").line("y").line("q1aw");
  harness::LoggerRun r = run_logging(log, keys);
  const harness::ProgramRun& p = r.program;
  // The whole file is compared, so the test also proves that saving appends and leaves the earlier
  // bytes as they were.
  EXPECT_EQ(p.file(kLogFile), file_bytes(log) + record_bytes("144", "FN201800 1 - 144", "Q1AW") +
                                  record_bytes("432", "FN201800 1 - 432", "Q1AW"));
  // The duplicate is told and stays on the screen under the redrawn prompt.
  EXPECT_EQ(p.lines(10, 14),
            " Call sign >\n"
            "Q1AW\n"
            "Worked on 144 MHz\n"
            "Worked on 432 MHz\n"
            "Duplicate Call for 432 MHz at 1800\n")
      << p.screen_dump();
  EXPECT_EQ(p.tones().back(), kErrorBeep);
  // The per-band counters are indexed by band position: 2 is 144 and 4 is 432. The duplicate must
  // not have raised either count.
  EXPECT_EQ(r.run->log.qso_count[2], 1);
  EXPECT_EQ(r.run->log.qso_count[4], 1);
  EXPECT_EQ(r.run->log.grid_count[4], 1);
}

// The script stops before the confirmation so that the screen can be read while the QSO is still
// open. The lent grid is shown as if it had been typed.
TEST(QsoEntry, WorkedBeforeLendsItsGridWithoutAsking) {
  harness::LoggerRun r = run_logging(worked_q1aw(), Script{}.line("432").line("Q1AW"));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.lines(10, 14),
            " Call sign = Q1AW\n"
            "Q1AW\n"
            "Worked on 144 MHz\n"
            "Grid Square = FN20\n"
            "QSO complete  Y  or  [ Enter ]\n")
      << p.screen_dump();
}

// A call without a numeral is refused, and two numerals side by side lead to a question that Y or
// y accepts. The numerals of a rover's /FN01 suffix do not raise that question.
TEST(QsoEntry, CallSignForms) {
  struct Case {
    const char* call;
    const char* answer;  // to the consecutive-numerals question, "" when none is asked
    bool logged;
  } cases[] = {
      {"Q1AW", "", true},    {"QA1AW", "", true},  {"Q1A", "", true},     {"ABCDE", "", false},
      {"QA12AB", "y", true}, {"Q12AB", "Y", true}, {"Q12AB", "n", false}, {"QA3XYZ/FN01", "", true},
  };
  for (const Case& c : cases) {
    Script keys = Script{}.line("144").line(c.call);
    if (*c.answer) keys.line(c.answer);
    // Grid and confirmation are typed only for calls that get through; after a refusal they would
    // land at the call-sign prompt instead.
    if (c.logged) keys.line("fn20").line("y");
    harness::LoggerRun r = run_logging(Log{}, keys);
    SCOPED_TRACE(c.call);
    EXPECT_EQ(kestrel::qso_total(r.run->log), c.logged ? 1 : 0);
    EXPECT_EQ(count(r.program.tones(), kAttention), *c.answer ? 2 : 1)
        << "the band prompt and the warning";
    // The typed call is remembered even when it is refused, as with ABCDE or with Q12AB answered
    // n.
    EXPECT_EQ(r.run->logging.last_typed_call, c.call);
  }
}

TEST(QsoEntry, ConsecutiveNumeralsWarningBox) {
  harness::LoggerRun r = run_logging(Log{}, Script{}.line("144").line("qa12ab"));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.text_at(15, 3, 70), "\xC9" + std::string(68, '\xCD') + "\xBB") << p.screen_dump();
  // The row must come out as wide as the frame's top: bar, blank, 67 columns of text and padding,
  // bar make 70. A text over 67 characters would wrap the unsigned subtraction.
  auto boxed = [](const std::string& text) {
    return "  \xBA " + text + std::string(67 - text.size(), ' ') + "\xBA";
  };
  EXPECT_EQ(p.line(16),
            boxed("A Call with 2 consecutive numerals may not alpha sort properly...."));
  EXPECT_EQ(p.line(17), boxed("Is this Call correct  Y  or  N"));
  EXPECT_EQ(p.text_at(18, 3, 70), "\xC8" + std::string(68, '\xCD') + "\xBC");
  EXPECT_EQ(p.screen().row, 17);
  // The question starts at column 5 and its 30 characters end at 34, so the cursor waits just past
  // it, inside the frame.
  EXPECT_EQ(p.screen().col, 37);
}

// The suffix is part of the call in the duplicate check, so QA3XYZ on 144 does not block
// QA3XYZ/FN01 on 144. The new record has no marker because FN01 is already counted on the band.
TEST(QsoEntry, RoverIsADifferentStation) {
  Log log = worked_q1aw();
  // 1801 is later than the 1800 the new QSO gets from the clock. In real time that raises no
  // question, unlike a time typed after the contest.
  log.qsos.push_back({"144", "FN011801 2 - 144", "QA3XYZ"});
  harness::LoggerRun r = run_logging(log, Script{}.line("qa3xyz/fn01").line("fn01").line("y"));
  EXPECT_EQ(r.program.file(kLogFile),
            file_bytes(log) + record_bytes("144", "FN011800 ", "QA3XYZ/FN01"));
  EXPECT_EQ(count(r.program.tones(), kErrorBeep), 0);
}

// Three malformed grids leave the QSO open and the prompt waiting, so the fourth answer still
// completes it.
TEST(QsoEntry, GridIsAskedAgainUntilItHasItsFormAndAnEmptyOneCancels) {
  Script keys =
      Script{}.line("144").line("q1aw").line("FN2").line("20fn").line("f\"20").line("fn20").line(
          "y");
  harness::LoggerRun logged = run_logging(Log{}, keys);
  EXPECT_EQ(logged.program.file(kLogFile),
            file_bytes(Log{}) + record_bytes("144", "FN201800 1 - 144", "Q1AW"));

  // The idle time after the empty answer lets the pause run out; without it the script would end
  // with the message still on the screen.
  harness::LoggerRun cancelled =
      run_logging(Log{}, Script{}.line("144").line("q1aw").enter().idle(2));
  const harness::ProgramRun& p = cancelled.program;
  EXPECT_EQ(p.file(kLogFile), file_bytes(Log{}));
  EXPECT_EQ(p.tones().back(), kErrorBeep);
  // A cancelled QSO keeps its typed call, which is what L recalls.
  EXPECT_EQ(cancelled.run->logging.last_typed_call, "Q1AW");
  EXPECT_EQ(p.line(11), "") << "the message rows are erased after the pause";
}

// Fields run from A to R, and RR73 is FT8's sign-off: such texts are asked
// again as a malformed grid is, silently, and one taken over from the log
// is not offered.
TEST(QsoEntry, ATextThatIsNoGridIsAskedAgain) {
  Log log;
  // Q9ZZ is known from 432, so its grid would normally be lent on 144. ZZ99 lies outside A to R,
  // and the prompt must appear instead.
  log.qsos.push_back({"432", "ZZ991801 1 - 432", "Q9ZZ"});
  Script keys = Script{}.line("144").line("q9zz");
  // FS31 fails on its second letter and SN42 on its first, so both positions are tested. RR73 is
  // tried in both cases of letters.
  for (const char* no_grid : {"FS31", "zz99", "SN42", "RR73", "rr73"}) keys.line(no_grid);
  // RR72 must pass: R is a valid field letter, and the exclusion covers the one text RR73, not its
  // neighbours.
  harness::LoggerRun r = run_logging(log, keys.line("rr72").line("y"));
  EXPECT_EQ(r.program.file(kLogFile),
            file_bytes(log) + record_bytes("144", "RR721800 1 - 144", "Q9ZZ"));
  EXPECT_EQ(count(r.program.tones(), kErrorBeep), 0);
}

TEST(QsoEntry, NotConfirmedIsCancelledAndForgetsTheGrid) {
  harness::LoggerRun r =
      run_logging(Log{}, Script{}.line("144").line("q1aw").line("fn20").line("n"));
  EXPECT_EQ(r.program.file(kLogFile), file_bytes(Log{}));
  // L pairs the last typed call with the last grid, so a grid left here would carry over from a
  // QSO that was never saved.
  EXPECT_EQ(r.run->logging.last_grid, "");
  EXPECT_EQ(r.program.tones().back(), kErrorBeep);
}

TEST(QsoEntry, RecallsOfTheLastQsoAndTheLastTypedCall) {
  // S repeats the last QSO's station on the new band, L the last typed call
  // with the last grid.
  Log log = worked_q1aw();
  // S supplies both call and grid, so the confirmation comes next with no grid typed.
  harness::LoggerRun s = run_logging(log, Script{}.line("432").line("s").line("y"));
  EXPECT_EQ(s.program.file(kLogFile),
            file_bytes(log) + record_bytes("432", "FN201800 1 - 432", "Q1AW"));

  Script keys =
      Script{}.line("144").line("q1aw").line("fn20").line("y").line("1296").line("L").line("y");
  harness::LoggerRun l = run_logging(Log{}, keys);
  EXPECT_EQ(l.program.file(kLogFile), file_bytes(Log{}) +
                                          record_bytes("144", "FN201800 1 - 144", "Q1AW") +
                                          record_bytes("1296", "FN201800 1 - 1296", "Q1AW"));

  // Before the first QSO of a log S has nothing to repeat, and L nothing to recall.
  harness::LoggerRun none =
      run_logging(Log{}, Script{}.line("144").line("s").line("l").line("fn20"));
  EXPECT_EQ(none.program.file(kLogFile), file_bytes(Log{}));
  EXPECT_EQ(kestrel::qso_total(none.run->log), 0);
}

// What S repeats depends on the prompt: here it is the last grid, given to another station. FN20
// was counted with Q1AW, so the second record carries no marker.
TEST(QsoEntry, GridRecalledWithSAtTheGridPrompt) {
  Script keys =
      Script{}.line("144").line("q1aw").line("fn20").line("y").line("q1ab").line("s").line("y");
  harness::LoggerRun r = run_logging(Log{}, keys);
  EXPECT_EQ(r.program.file(kLogFile), file_bytes(Log{}) +
                                          record_bytes("144", "FN201800 1 - 144", "Q1AW") +
                                          record_bytes("144", "FN201800 ", "Q1AB"));
}

TEST(QsoEntry, AfterTheContestTimesWithSAndTheEarlierTimeQuestion) {
  Log log;
  log.mode = kestrel::LoggingMode::kAfterTheContest;
  // In this mode each QSO takes a time between grid and confirmation.
  Script keys = Script{}.line("144");
  keys.line("q1aa").line("fn20").line("0100").line("y");  // the first QSO: no comparison
  keys.line("q1ab").line("fn21").line("s").line("y");     // S repeats 0100 unchecked
  // 0050 is before the 0100 of the previous QSO. The empty Enter declines it and returns to the
  // time prompt, keeping call and grid.
  keys.line("q1ac").line("fn22").line("0050").enter().line("0200").line("y");  // no: asked again
  keys.line("q1ad").line("fn23").line("0150").line("y");  // yes confirms the QSO
  harness::LoggerRun r = run_logging(log, keys);
  // New-grid numbers follow the order of entry, not of time: FN22 at 0200 is number 3 and FN23 at
  // 0150 is number 4.
  EXPECT_EQ(r.program.file(kLogFile), file_bytes(log) +
                                          record_bytes("144", "FN200100 1 - 144", "Q1AA") +
                                          record_bytes("144", "FN210100 2 - 144", "Q1AB") +
                                          record_bytes("144", "FN220200 3 - 144", "Q1AC") +
                                          record_bytes("144", "FN230150 4 - 144", "Q1AD"));

  // This run stops at the earlier-time question, so its screen rows and its tone can be checked
  // before an answer.
  harness::LoggerRun asked = run_logging(log, Script{}
                                                  .line("144")
                                                  .line("q1aa")
                                                  .line("fn20")
                                                  .line("0100")
                                                  .line("y")
                                                  .line("q1ab")
                                                  .line("fn21")
                                                  .line("0050"));
  const harness::ProgramRun& p = asked.program;
  EXPECT_EQ(p.line(12), "Enter QSO time 0050") << p.screen_dump();
  EXPECT_EQ(p.line(14), "Time is earlier than the previous QSO - 0100 UTC");
  EXPECT_EQ(p.line(16), "    Time and QSO correct  Y or [ Enter ]");
  EXPECT_EQ(p.tones().back(), kErrorBeep);
}

TEST(QsoEntry, NewGridMarkers) {
  // The number fills two columns, padded with a blank below ten. With 8 grids before, the field
  // reads " 9"; with 9 it reads "10", and the length stays 16.
  struct Case {
    int grids_before;
    const char* field;
  } cases[] = {{8, "FN201800 9 - 144"}, {9, "FN20180010 - 144"}};
  for (const Case& c : cases) {
    Log log;
    log.retrieved = true;
    log.qsos = new_grids("144", c.grids_before);
    harness::LoggerRun r = run_logging(log, Script{}.line("q1aw").line("fn20").line("y"));
    EXPECT_EQ(r.program.file(kLogFile), file_bytes(log) + record_bytes("144", c.field, "Q1AW"));
    EXPECT_EQ(r.run->log.grid_count[2], c.grids_before + 1);
  }
  // A grid worked on the band before is no new grid, even from another station.
  Log log = worked_q1aw();
  harness::LoggerRun r = run_logging(log, Script{}.line("q1ab").line("fn20").line("y"));
  EXPECT_EQ(r.program.file(kLogFile), file_bytes(log) + record_bytes("144", "FN201800 ", "Q1AB"));
  EXPECT_EQ(r.run->log.grid_count[2], 1);
}

TEST(QsoEntry, RealTimeTakesTheClockAtTheConfirmation) {
  // Call and grid are entered at 1800 and the clock moves to 18:07:30 before the y, so a stored
  // 1807 shows which moment counts. The seconds are dropped.
  Script keys = Script{}.line("144").line("q1aw").line("fn20").until_time(18, 7, 30).line("y");
  harness::LoggerRun r = run_logging(Log{}, keys);
  EXPECT_EQ(r.program.file(kLogFile),
            file_bytes(Log{}) + record_bytes("144", "FN201807 1 - 144", "Q1AW"));
}

TEST(QsoEntry, AFullLogRefusesTheQsoBeforeAnythingIsStored) {
  Log log;
  log.retrieved = true;
  // This stores kLastRecord - 1 QSOs, which leaves next_record one past the last. The calls are
  // all different and none is Q1AW, so the refusal cannot come from the duplicate check.
  for (int i = 0; i < kestrel::kLastRecord - 1; ++i)
    log.qsos.push_back({"144", "FN201800 ", "Q1A" + std::to_string(i)});
  harness::LoggerRun r = run_logging(log, Script{}.line("q1aw"));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.line(11), "Log full: 9999 QSOs, no more can be entered") << p.screen_dump();
  EXPECT_EQ(p.file(kLogFile), file_bytes(log));
  EXPECT_EQ(r.run->log.next_record, kestrel::kLastRecord + 1);
  EXPECT_EQ(p.tones().back(), kErrorBeep);
  EXPECT_EQ(r.run->logging.last_typed_call, "") << "the call never reached QSO entry";
}

TEST(QsoEntry, AQsoTheDiskCannotTakeIsToldAndNotCounted) {
  // A full disk, and a LOG file marked read-only (kept so even when the
  // system administrator runs the logger).
  for (bool read_only : {false, true}) {
    SCOPED_TRACE(read_only);
    Log log;
    // The optional lets the fault exist in one of the two cases and end at a chosen moment.
    std::optional<harness::DiskFullAfter> full;
    if (read_only) {
      // permissions() throws for a missing file, so the change is made in the prepare step, when
      // the LOG file is already there.
      log.prepare = [](kestrel::Run&) {
        std::filesystem::permissions(kLogFile, std::filesystem::perms::owner_read);
      };
    } else {
      // The limit equals the size of the existing file: the log itself fits, and the first byte
      // appended for the QSO does not.
      full.emplace(file_bytes(log).size());
    }
    harness::LoggerRun r =
        run_logging(log, Script{}.line("144").line("q1aw").line("fn20").line("y"));
    full.reset();
    const harness::ProgramRun& p = r.program;
    EXPECT_EQ(p.file(kLogFile), file_bytes(log));
    EXPECT_EQ(p.line(15), "Disk error: Q1AW NOT saved in TEST.LOG") << p.screen_dump();
    EXPECT_EQ(p.tones().back(), kErrorBeep);
    // A failed save must leave the totals, the band and grid counts, the table and the call lookup
    // alike untouched. A trace in the lookup would turn a second try into a duplicate.
    EXPECT_EQ(kestrel::qso_total(r.run->log), 0);
    EXPECT_EQ(r.run->log.qso_count[2], 0);
    EXPECT_EQ(r.run->log.grid_count[2], 0);
    EXPECT_EQ(r.run->log.records.size(), size_t{kestrel::kFirstQsoRecord})
        << "the table keeps it not";
    EXPECT_TRUE(kestrel::qsos_with_call(r.run->log, "Q1AW").empty());
  }
}

// The quote is dropped with one beep and the characters around it are kept, so the entry goes on
// as Q1AW.
TEST(QsoEntry, ADoubleQuoteNeverReachesTheCallSign) {
  harness::LoggerRun r =
      run_logging(Log{}, Script{}.line("144").line("q1\"aw").line("fn20").line("y"));
  EXPECT_EQ(r.program.file(kLogFile),
            file_bytes(Log{}) + record_bytes("144", "FN201800 1 - 144", "Q1AW"));
  EXPECT_EQ(count(r.program.tones(), kErrorBeep), 1);
}

}  // namespace
