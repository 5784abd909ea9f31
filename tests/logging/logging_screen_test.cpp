// The logging screen: bands, the panel and its return, the status line, the
// QSO area, the call-sign prompt and the idle clock.
#include <gtest/gtest.h>

#include "harness/screen_picture.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;

const harness::Contest kUhf{"1993 August UHF Contest", "08/07", "3", 3, ""};
const harness::Contest kSprint{"1993 ARRL 144 MHz Sprint", "04/12", "6", 5, "144"};

// An empty log that is not retrieved, so a run on it opens with the band prompt unless the contest
// is a Sprint.
Log in_contest(const harness::Contest& contest) {
  Log log;
  log.contest = contest;
  return log;
}

// Colours are text-mode numbers: a foreground of 16 or more is the colour 16 lower, blinking. Thus
// 23 is blinking 7 and 30 is blinking 14. A failed check does not stop the test, so every wrong
// cell is reported with its place.
void expect_colour(const harness::ProgramRun& p, int row, int col, int fg, int bg) {
  EXPECT_EQ(p.cell(row, col).fg, fg) << "row " << row << " column " << col;
  EXPECT_EQ(p.cell(row, col).bg, bg) << "row " << row << " column " << col;
}

TEST(Bands, EntriesAtTheCallSignPrompt) {
  // A band change draws the panel again, with the band line on row 16; an
  // entry that is dropped leaves the screen without the panel.
  struct Case {
    // The start of a band is enough: 12 gives 1296, 14 gives 144 and 10 gives 10368. A leading
    // zero or a trailing blank does no harm. A lone 5 is not taken for 50; it is dropped and 144
    // stays.
    const char* typed;
    const char* band;
    int band_row;
  } cases[] = {{"12", "1296", 16}, {"1296", "1296", 16}, {"5", "144", 9},
               {"22", "222", 16},  {"14", "144", 16},    {"10", "10368", 16},
               {"50", "50", 16},   {"0432", "432", 16},  {"432 ", "432", 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    harness::LoggerRun r = run_logging(Log{}, Script{}.line("144").line(c.typed));
    EXPECT_EQ(r.run->logging.band, c.band);
    // The band is looked up by its text, so this also holds for the dropped 5, where 144 was
    // marked as in use by the first prompt.
    EXPECT_EQ(r.run->log.band_in_use[kestrel::band_index_of(r.run->log, c.band)], 1);
    EXPECT_EQ(r.program.line(c.band_row), std::string(" Freq. band in use =  ") + c.band + " MHz");
  }
}

// The typed 0144 must not reach the LOG file, where the band is a line of its own and also ends
// the new-grid marker.
TEST(Bands, TheUsualBandTextIsStoredWhateverWasTyped) {
  harness::LoggerRun r =
      run_logging(Log{}, Script{}.line("0144").line("q1aw").line("fn20").line("y"));
  EXPECT_EQ(r.program.file(kLogFile),
            file_bytes(Log{}) + record_bytes("144", "FN201800 1 - 144", "Q1AW"));
  // The filler goes with the three characters of the stored band, not with the four that were
  // typed.
  EXPECT_EQ(r.run->logging.band_filler, "   ");
}

TEST(Bands, AnEntryThatIsNoBandBringsUpTheBandPrompt) {
  harness::LoggerRun asked = run_logging(Log{}, Script{}.line("144").line("70"));
  // The script has run out, so the cursor still stands on the row of the prompt that is waiting
  // for an answer.
  EXPECT_EQ(asked.program.line(asked.program.screen().row), "Band in MHz =")
      << asked.program.screen_dump();
  EXPECT_EQ(asked.run->logging.band, "144") << "the band in use stays until a band is given";

  // 70 brings up the prompt, 7 is refused there and 43 is completed to 432.
  harness::LoggerRun r = run_logging(Log{}, Script{}.line("144").line("70").line("7").line("43"));
  EXPECT_EQ(r.run->logging.band, "432");
  // The prompt sounds this tone each time it asks: at the start, after 70 and after 7.
  EXPECT_EQ(std::count(r.program.tones().begin(), r.program.tones().end(), con::ToneRecord{700, 4}),
            3);
}

TEST(Bands, OldLogsCall222By220) {
  Log log;
  log.retrieved = true;
  log.qsos = {{"220", "FN201800 1 - 220", "Q1AW"}};
  // Index 3 is the 222 band's place in the table. With 220 put there, a typed 22 has to find the
  // band by its place and take the text from the table.
  log.prepare = [](kestrel::Run& run) { run.log.band_mhz[3] = 220; };
  // The retrieved log starts on 220, so it is moved to 144 first; otherwise 22 would name the band
  // already in use and prove nothing.
  harness::LoggerRun r = run_logging(log, Script{}.line("144").line("22"));
  EXPECT_EQ(r.run->logging.band, "220");
  EXPECT_EQ(r.run->logging.band_index, 3);
}

// The two lowest bands are refused in two places with different behaviour: the band prompt asks
// again, while the call-sign prompt drops the entry and keeps the band.
TEST(Bands, UhfContestListsFrom222AndRefuses50And144) {
  const Log log = in_contest(kUhf);
  // The empty script stops the run at the first band prompt, with the list still on the screen.
  harness::LoggerRun first = run_logging(log, Script{});
  EXPECT_PICTURE(first.program, R"(



 222
 432
 903
 1296
 2304
 3456
 5760
 10368
 24000

Band in MHz =











)");

  // The first two entries are refused by the band prompt and 432 is accepted. The last 50 and 14
  // are typed at the call-sign prompt, so they also test that 14 is not completed to a band the
  // contest leaves out.
  harness::LoggerRun r =
      run_logging(log, Script{}.line("50").line("144").line("432").line("50").line("14"));
  EXPECT_EQ(r.run->logging.band, "432");
  EXPECT_EQ(r.run->logging.band_index, 4);
  EXPECT_EQ(r.run->logging.band_filler, "   ");
  // Places 1 and 2 are 50 and 144. Neither may be marked as in use by an entry that was refused.
  EXPECT_EQ(r.run->log.band_in_use[1], 0);
  EXPECT_EQ(r.run->log.band_in_use[2], 0);
  EXPECT_EQ(std::count(r.program.tones().begin(), r.program.tones().end(), con::ToneRecord{700, 4}),
            3)
      << "50 and 144 at the first prompt ask again; during logging they are refused silently";
  // Row 9 instead of 16 shows that the refused entries took the panel away and no band change drew
  // it again.
  EXPECT_EQ(r.program.line(9), " Freq. band in use =  432 MHz");
}

TEST(Bands, ASprintStaysOnItsBand) {
  const Log log = in_contest(kSprint);
  // The script has no answer to a band prompt, as a Sprint starts on its own band; 432 is
  // therefore the first entry at the call-sign prompt.
  harness::LoggerRun r = run_logging(log, Script{}.line("432"));
  EXPECT_EQ(r.run->logging.band, "144");
  EXPECT_TRUE(r.program.tones().empty()) << "no band prompt in a Sprint";
  EXPECT_EQ(r.program.line(9), " Freq. band in use =  144 MHz");
  EXPECT_EQ(r.program.line(3), std::string(52, ' ') + "144   QSOs = 0")
      << "the band change only cleared the screen";
}

// The pictures fix the whole screen, so a change to one panel item fails here even when the other
// tests look at different rows. Both layouts end on the same rows: the band line on 16 and the
// prompt on 17.
TEST(Panel, OtherContestsAndSprints) {
  harness::LoggerRun r = run_logging(Log{}, Script{}.line("144"));
  const harness::ProgramRun& p = r.program;
  EXPECT_PICTURE(p, R"(
   KESTREL  v5.2                                      Score so far =       0
                         1993 June QSO Party
    Enter new freq. to change bands          Enter [ L ] last call entered
    Enter [ ALARM#### ] to set alarm         Enter [ M ] for menu
    Enter [ Bcall ] for beam heading         Enter [ N ] for screen note
    Enter [ C ] to make file changes         Enter [ P or PW ] to print, Quit
    Enter [ G or GG ] for grids to work      Enter [ Q ] to check summary
    Enter [ H ] for help screens             Enter [ S ] for previous inputs
--------------------------------------------------------------------------------
                                                    144   QSOs = 0
                      QB5ABC                        144  Grids = 0
              1993 June QSO Party                   Total QSOs = 0

        The last 5 QSOs will appear here....
--------------------------------------------------------------------------------
 Freq. band in use =  144 MHz
 Call sign >








)");
  // Columns 74 to 77 of row 6 are the word Quit, shown in reverse; column 73 is the blank before
  // it in the panel's own colours.
  expect_colour(p, 6, 74, 0, 7);
  expect_colour(p, 6, 77, 0, 7);
  expect_colour(p, 6, 73, 15, 1);
  // The title fills columns 26 to 44. Columns 25 and 45 are the blanks around it, which belong to
  // the red box.
  expect_colour(p, 2, 25, 15, 4);
  expect_colour(p, 2, 45, 15, 4);

  // A Sprint has no band to change: its items move up one row.
  const Log log = in_contest(kSprint);
  // Without the band item seven are left, an odd number, so the last one stands centred on a row
  // of its own.
  harness::LoggerRun s = run_logging(log, Script{});
  EXPECT_PICTURE(s.program, R"(
   KESTREL  v5.2                                      Score so far =       0
                       1993 ARRL 144 MHz Sprint
    Enter [ ALARM#### ] to set alarm         Enter [ L ] last call entered
    Enter [ Bcall ] for beam heading         Enter [ M ] for menu
    Enter [ C ] to make file changes         Enter [ N ] for screen note
    Enter [ G or GG ] for grids to work      Enter [ P or PW ] to print, Quit
    Enter [ H ] for help screens             Enter [ Q ] to check summary
                     Enter [ S ] for previous inputs
--------------------------------------------------------------------------------
                                                    144   QSOs = 0
                      QB5ABC                        144  Grids = 0
              1993 ARRL 144 MHz Sprint              Total QSOs = 0

        The last 5 QSOs will appear here....
--------------------------------------------------------------------------------
 Freq. band in use =  144 MHz
 Call sign >








)");
}

// The 144 answers the band prompt and does not count as an entry. The first x removes the panel,
// the ninth still leaves it away and the tenth draws it again, which moves the prompt from row 10
// to row 17.
TEST(Panel, GoesWithTheFirstEntryAndReturnsAfterTheTenth) {
  Script keys = Script{}.line("144");
  for (int i = 0; i < 9; ++i) keys.line("x");
  harness::LoggerRun nine = run_logging(Log{}, keys);
  EXPECT_EQ(nine.program.line(2), std::string(80, '-'));
  EXPECT_EQ(nine.program.line(10), " Call sign >");
  // The same script is extended by one entry and run from the start, so the two runs differ in the
  // tenth entry alone.
  keys.line("x");
  harness::LoggerRun ten = run_logging(Log{}, keys);
  EXPECT_EQ(ten.program.line(3),
            "    Enter new freq. to change bands          Enter [ L ] last call entered");
  EXPECT_EQ(ten.program.line(17), " Call sign >");
  // M and CN bring it back at once; CN also removes the note.
  Log log;
  log.prepare = [](kestrel::Run& run) { run.aids.note = "sked"; };
  for (const char* command : {"m", "cn"}) {
    // The x has to come first: without it the panel would still be there from the start and the
    // command would prove nothing.
    harness::LoggerRun r = run_logging(log, Script{}.line("144").line("x").line(command));
    EXPECT_EQ(r.program.line(3).substr(0, 35), "    Enter new freq. to change bands") << command;
    // Comparing with a std::string compares the text; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(r.program.line(16), command == std::string("m")
                                      ? " Freq. band in use =  144 MHz     sked"
                                      : " Freq. band in use =  144 MHz");
  }
}

TEST(StatusLine, ScoreTitleAndAlarm) {
  // 10 QSO points and 2 grids on each of two bands: 20 x 4 = 80.
  Log log;
  log.retrieved = true;
  log.qsos = new_grids("432", 2);
  // These QSOs lie in EM01 again and carry no new-grid marker. They raise the QSOs on the band to
  // five, at 2 points each, and leave its grids at two.
  for (int i = 0; i < 3; ++i) log.qsos.push_back({"432", "EM011801 ", "Q2A" + std::to_string(i)});
  for (const kestrel::QsoRecord& q : new_grids("222", 2)) log.qsos.push_back(q);
  for (int i = 0; i < 3; ++i) log.qsos.push_back({"222", "EM011801 ", "Q2A" + std::to_string(i)});
  log.prepare = [](kestrel::Run& run) { run.aids.alarm_slots[1] = "14:30:00"; };
  harness::LoggerRun r = run_logging(log, Script{});
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.text_at(1, 3, 15), " KESTREL  v5.2 ");
  EXPECT_EQ(p.text_at(1, 26, 18), " Alarm:  14:30:00 ");
  EXPECT_EQ(p.text_at(1, 54, 24), " Score so far =      80 ");
  expect_colour(p, 1, 3, 15, 4);
  expect_colour(p, 1, 26, 0, 7);
  // The score box takes columns 54 to 77, so 77 is its last red cell and 78 is already background.
  expect_colour(p, 1, 77, 15, 4);
  expect_colour(p, 1, 78, 15, 1);

  Log sounded;
  // The flag is set by hand, so the text is tested without letting the clock reach the alarm.
  sounded.prepare = [](kestrel::Run& run) {
    run.aids.alarm_slots[1] = "14:30:00";
    run.aids.alarm_sounded = true;
  };
  harness::LoggerRun s = run_logging(sounded, Script{}.line("144"));
  EXPECT_EQ(s.program.text_at(1, 26, 18), "  Alarm sounded   ");
  expect_colour(s.program, 1, 27, 23, 0);
}

// With one QSO in one grid the score equals the points for that QSO, so each case reads one entry
// of a contest's point table: 432 gives 3 in the UHF contest and 903 gives 4 in January.
TEST(StatusLine, ScoreAfterTheFirstQsoByContest) {
  struct Case {
    harness::Contest contest;
    const char* band;
    const char* score;
  } cases[] = {{{}, "144", "      1"},
               {kUhf, "432", "      3"},
               {kSprint, "", "      1"},
               {{"1993 Jan. VHF Sweepstakes", "01/23", "1", 1, ""}, "903", "      4"}};
  for (const Case& c : cases) {
    Script keys;
    // The Sprint case has an empty band because no prompt asks for one; a line sent here would be
    // taken as an entry at the call-sign prompt.
    if (*c.band) keys.line(c.band);
    keys.line("q1aw").line("fn20").line("y");
    harness::LoggerRun r = run_logging(in_contest(c.contest), keys);
    EXPECT_EQ(r.program.text_at(1, 54, 24), std::string(" Score so far = ") + c.score + " ")
        << c.contest.title;
  }
}

TEST(QsoArea, WithoutQsosWithOneAndWithFive) {
  // The first entry took the panel away: the QSO area starts at row 2.
  harness::LoggerRun none = run_logging(Log{}, Script{}.line("144").line("x"));
  EXPECT_PICTURE(none.program, R"(
   KESTREL  v5.2                                      Score so far =       0
--------------------------------------------------------------------------------
                                                    144   QSOs = 0
                      QB5ABC                        144  Grids = 0
              1993 June QSO Party                   Total QSOs = 0

        The last 5 QSOs will appear here....
--------------------------------------------------------------------------------
 Freq. band in use =  144 MHz
 Call sign >















)");

  // A five-digit band is the widest label: the Grids line starts one column further left than the
  // QSOs line to make room. The score is 4 points x 1 grid.
  Log one;
  one.retrieved = true;
  one.qsos = new_grids("10368", 1);
  harness::LoggerRun r = run_logging(one, Script{}.line("x"));
  EXPECT_PICTURE(r.program, R"(
   KESTREL  v5.2                                      Score so far =       4
--------------------------------------------------------------------------------
                                                    10368 QSOs = 1
                                                   10368 Grids = 1
     1        10368    Q1AAA         EM01           Total QSOs = 1


--------------------------------------------------------------------------------
 Freq. band in use =  10368 MHz
 Call sign >















)");

  // Six QSOs are one more than the area holds, so number 1 drops out and the QSO# label moves to
  // number 2. The score is 6 points x 6 grids = 36.
  Log six;
  six.retrieved = true;
  six.qsos = new_grids("144", 6);
  harness::LoggerRun f = run_logging(six, Script{}.line("x"));
  EXPECT_PICTURE(f.program, R"(
   KESTREL  v5.2                                      Score so far =      36
--------------------------------------------------------------------------------
 QSO# 2       144      Q1AAB         EM02           144   QSOs = 6
      3       144      Q1AAC         EM03           144  Grids = 6
      4       144      Q1AAD         EM04           Total QSOs = 6
      5       144      Q1AAE         EM05
      6       144      Q1AAF         EM06
--------------------------------------------------------------------------------
 Freq. band in use =  144 MHz
 Call sign >















)");
}

TEST(QsoArea, NewGridBlinksAfterTheQsoThatGaveIt) {
  Log six;
  six.retrieved = true;
  six.qsos = new_grids("144", 6);
  harness::LoggerRun r = run_logging(six, Script{}.line("q1aw").line("fn20").line("y"));
  // The label stands on row 13, one row above the QSO that earned it. Both rows are counted with
  // the panel on the screen.
  EXPECT_EQ(r.program.text_at(13, 56, 8), "New Grid") << r.program.screen_dump();
  expect_colour(r.program, 13, 56, 23, 0);
  EXPECT_EQ(r.program.line(14), "      7       144      Q1AW          FN20");
  // FN20 is not among EM01 to EM06, so the seventh QSO also brings a seventh grid: 7 x 7 = 49.
  EXPECT_EQ(r.program.text_at(1, 54, 24), " Score so far =      49 ")
      << "the panel recomputes the score";
}

TEST(QsoArea, StatusRedrawShowsTheEntryAndTheClock) {
  Log six;
  six.retrieved = true;
  six.qsos = new_grids("144", 6);
  // The script stops after the call sign, leaving the run at the grid prompt. The entry is shown
  // in capitals after an equals sign, and nothing has been added to the QSOs.
  harness::LoggerRun r = run_logging(six, Script{}.line("q1zz"));
  const harness::ProgramRun& p = r.program;
  EXPECT_PICTURE(p, R"(
   KESTREL  v5.2                                      Score so far =      36
--------------------------------------------------------------------------------
 QSO# 2       144      Q1AAB         EM02           144   QSOs = 6
      3       144      Q1AAC         EM03           144  Grids = 6
      4       144      Q1AAD         EM04           Total QSOs = 6
      5       144      Q1AAE         EM05
      6       144      Q1AAF         EM06               18:00:00
--------------------------------------------------------------------------------
 Freq. band in use =  144 MHz
 Call sign = Q1ZZ
Grid Square =














)");
  expect_colour(p, 7, 56, 0, 7);
}

TEST(Prompt, KeysBlankAndBackspace) {
  // No Enter is sent, so the entry is still open. Column 14 is the blinking cursor after Q1 and
  // column 13 the steady last character.
  harness::LoggerRun typed = run_logging(Log{}, Script{}.line("144").type("q1"));
  EXPECT_EQ(typed.program.line(17), " Call sign Q1_");
  expect_colour(typed.program, 17, 14, 30, 1);
  expect_colour(typed.program, 17, 13, 15, 1);

  // The blank is kept in the entry and shown as an underscore, which with the cursor makes two.
  // The warning comes at once, without waiting for Enter.
  harness::LoggerRun blank = run_logging(Log{}, Script{}.line("144").type("q1 "));
  EXPECT_EQ(blank.program.line(17), " Call sign Q1__");
  EXPECT_EQ(blank.program.line(18), "    You entered a space...?");
  EXPECT_EQ(blank.program.tones().back(), (con::ToneRecord{700, 4}));

  // One backspace takes back the blank and the warning together. The cells behind the cursor are
  // wiped up to column 24 in other colours than the panel's, and column 25 is untouched.
  harness::LoggerRun back = run_logging(Log{}, Script{}.line("144").type("q1 ").backspace());
  EXPECT_EQ(back.program.line(17), " Call sign Q1_");
  EXPECT_EQ(back.program.line(18), "");
  expect_colour(back.program, 17, 15, 18, 0);
  expect_colour(back.program, 17, 24, 18, 0);
  expect_colour(back.program, 17, 25, 15, 1);
  EXPECT_EQ(back.run->logging.entry, "Q1");

  harness::LoggerRun fresh = run_logging(Log{}, Script{}.line("144"));
  EXPECT_EQ(fresh.program.line(17), " Call sign >");
  expect_colour(fresh.program, 17, 12, 30, 1);
}

TEST(Prompt, EntriesThatAreNoCommandAreDropped) {
  // Over 11 characters: the error beep; one or two: nothing at all.
  harness::LoggerRun r =
      run_logging(Log{}, Script{}.line("144").line("q1awq1awq1aw").line("x").line("zz"));
  // The first entry has 12 characters. Its beep must still be the last tone after x and zz, which
  // proves that the short entries made no sound.
  EXPECT_EQ(r.program.tones().back(), (con::ToneRecord{600, 5}));
  EXPECT_EQ(r.program.file(kLogFile), file_bytes(Log{}));
  EXPECT_EQ(r.run->logging.last_typed_call, "");
}

// The clock shares row 14 with the fifth QSO shown, which is why it needs at least five QSOs and a
// log kept in real time. The three runs change one of these conditions at a time.
TEST(Idle, ClockAndLastQsoOnceASecondWithFiveQsos) {
  Log six;
  six.retrieved = true;
  six.qsos = new_grids("144", 6);
  harness::LoggerRun r = run_logging(six, Script{}.idle(3.5));
  // After 3.5 seconds the last full second is shown, 18:00:03.
  EXPECT_EQ(r.program.text_at(14, 55, 10), " 18:00:03 ");
  expect_colour(r.program, 14, 55, 0, 7);
  // A loop that drew without sleeping would present the screen far more often than once for each
  // of the few seconds that pass.
  EXPECT_LT(r.program.backend->presents(), 10) << "the idle loop sleeps to the next second";

  six.mode = kestrel::LoggingMode::kAfterTheContest;
  harness::LoggerRun after = run_logging(six, Script{}.idle(3.5));
  EXPECT_EQ(after.program.line(14), "      6       144      Q1AAF         EM06")
      << "no clock after the contest";

  Log four;
  four.retrieved = true;
  four.qsos = new_grids("144", 4);
  // With four QSOs row 14 stays empty: neither a QSO nor the clock is drawn there.
  harness::LoggerRun few = run_logging(four, Script{}.idle(3.5));
  EXPECT_EQ(few.program.line(14), "");
}

}  // namespace
