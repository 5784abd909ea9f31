// The command C on small logs: the back-up, the edit menu, add, change and
// delete with their marker repair, the saved LOG file and the recounted totals.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "edit_fixture.h"
#include "harness/faults.h"

namespace {

using con::Script;
using con::ToneRecord;
using edit_test::EditRun;
using edit_test::log_bytes;
using edit_test::qso;
using edit_test::run_edit;
using harness::Contest;
using kestrel::QsoRecord;

// Tests compare it with whole tone lists, so a beep too many or another tone fails them as surely
// as a missing one.
const ToneRecord kErrorBeep{600, 5};

// 144 MHz: FN20, FN31, FN20 again, FN42; 432 MHz: FN20.
const std::vector<QsoRecord> kLog = {
    qso("144", "FN20", "1800", "Q1AA", 1), qso("144", "FN31", "1805", "Q1BB", 2),
    qso("432", "FN20", "1810", "Q1AA", 1), qso("144", "FN20", "1815", "Q1CC"),
    qso("144", "FN42", "1820", "Q1DD", 3),
};

// Typed after the last change: leave the menu and save.
Script& and_save(Script& s) {
  // With a change pending, Enter alone does not leave the menu: it brings up the save question,
  // and "y" answers it. The keys are appended to s itself, so everything else the test types must
  // already be in the script.
  return s.enter().line("y");
}

// Indices used below: 1 is 50 MHz, 2 is 144, 3 is 222 and 4 is 432. In kLog, band 2 has 4 QSOs in
// 3 grids, because FN20 is worked twice there, and band 4 has 1 QSO in 1 grid. Both tables are
// checked because an edit can move one and leave the other.
void expect_totals(const EditRun& r, int band_index, int qsos, int grids) {
  EXPECT_EQ(r.log().qso_count[band_index], qsos) << "QSOs of band " << band_index;
  EXPECT_EQ(r.log().grid_count[band_index], grids) << "grids of band " << band_index;
}

// Enter and 4 must both leave the menu at once. No "y" is scripted, so a save question here would
// keep the run from returning and fail the first assertion.
TEST(LogChanges, WithoutChangesOnlyTheBackUpIsMade) {
  for (const char* key : {"\r", "4"}) {
    EditRun r = run_edit({}, kLog, Script{}.key(key));
    ASSERT_TRUE(r.returned) << key << "\n" << r.program().screen_dump();
    EXPECT_EQ(r.program().file("TEST.BAK"), log_bytes({}, kLog));
    EXPECT_EQ(r.saved(), log_bytes({}, kLog));
    // The first QSO sits in record 2, so the five of kLog fill records 2 to 6 and the next free
    // one is 7. Other tests use the same offset when they look at records directly.
    EXPECT_EQ(r.log().next_record, 7);
    EXPECT_TRUE(r.program().tones().empty());
  }
}

// A run whose script runs out stops where it is waiting for a key and keeps its screen. Tests that
// look at a prompt therefore end the script there, while tests of the result type on until the run
// returns.
TEST(LogChanges, MenuAndItsKeys) {
  // 9 and a letter draw the menu again; the script ends at the menu.
  EditRun r = run_edit({}, kLog, Script{}.type("9x"));
  ASSERT_TRUE(r.program().script_ended);
  EXPECT_EQ(r.program().line(1), "");
  EXPECT_EQ(r.program().line(2), "Which one ?");
  EXPECT_EQ(r.program().line(4), "    1 - Add QSO");
  EXPECT_EQ(r.program().line(5), "    2 - Change QSO");
  EXPECT_EQ(r.program().line(6), "    3 - Delete QSO");
  EXPECT_EQ(r.program().line(7), "    Done [ Enter ]");
  EXPECT_EQ(r.program().line(8), "");
}

// The answers go in this order: call and band of the QSO that will follow, then call, band, time
// and grid of the new one. Small letters typed here are stored as capitals.
TEST(LogChanges, AddBeforeTheFirstQso) {
  Script s;
  s.type("1").line("q1aa").line("144").line("q9zz").line("50").line("1755").line("em10");
  EditRun r = run_edit({}, kLog, and_save(s));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  std::vector<QsoRecord> expected = kLog;
  // Marker numbers count new grids per band, so the first QSO on 50 gets 1 and the markers on 144
  // and 432 keep their numbers although every record moves down by one.
  expected.insert(expected.begin(), qso("50", "EM10", "1755", "Q9ZZ", 1));
  EXPECT_EQ(r.saved(), log_bytes({}, expected));
  EXPECT_EQ(r.program().file("TEST.BAK"), log_bytes({}, kLog));
  expect_totals(r, 1, 1, 1);
  expect_totals(r, 2, 4, 3);
  EXPECT_EQ(r.log().next_record, 8);
}

TEST(LogChanges, AddScreensAndDupeCheck) {
  Script s;
  // Q9ZZ is not in the log on 432, so the check passes and the script stops at the next question,
  // the time.
  s.type("1").line("q1bb").line("144").line("q9zz").line("432");
  EditRun r = run_edit({}, kLog, s);
  EXPECT_EQ(r.program().line(2), "    No dupes found");
  EXPECT_EQ(r.program().line(5), "Enter the time of QSO");
  // The following QSO first asked for a band that does not hold it.
  Script missing;
  // Q1BB is in kLog on 144 only. The refusal beeps and starts again from the first question
  // instead of asking for the band alone.
  missing.type("1").line("q1bb").line("432").idle(1);
  EditRun m = run_edit({}, kLog, missing);
  EXPECT_EQ(m.program().line(2), "Add a QSO to the LOG that you forgot");
  EXPECT_EQ(m.program().line(4), "Enter call of station that will FOLLOW the added call");
  ASSERT_EQ(m.program().tones(), std::vector<ToneRecord>{kErrorBeep});
  // A dupe: nothing is added and leaving saves nothing.
  Script dupe;
  // Q1DD is already on 144. After the message the menu is back, and a single Enter must leave it
  // without a save question, which shows that no change was recorded.
  dupe.type("1").line("q1bb").line("144").line("q1dd").line("144").idle(1).enter();
  EditRun d = run_edit({}, kLog, dupe);
  ASSERT_TRUE(d.returned) << d.program().screen_dump();
  EXPECT_EQ(d.saved(), log_bytes({}, kLog));
  EXPECT_EQ(d.log().next_record, 7);
  Script shown;
  // The same answers without the idle time, so that the run stops while the message is still on
  // the screen. The run before it went past the message to see the outcome.
  shown.type("1").line("q1bb").line("144").line("q1dd").line("144");
  EditRun w = run_edit({}, kLog, shown);
  EXPECT_EQ(w.program().line(4), "    Please wait");
  EXPECT_EQ(w.program().line(6), "    Checking for dupes");
  EXPECT_EQ(w.program().line(8), "    That would be a Dupe");
}

// The marker belongs to the earliest QSO in a grid on its band, and the numbers follow log order.
// With Q9YY put in second place, FN42 becomes 2, FN31 goes from 2 to 3 and Q1DD loses its 3. The
// band gains a QSO but no grid, hence 5 and 3.
TEST(LogChanges, AddInAGridWorkedLaterMovesTheMarker) {
  // FN42 is first worked by Q1DD, after Q1BB: the added QSO before Q1BB takes it.
  Script s;
  s.type("1").line("q1bb").line("144").line("q9yy").line("144").line("1803").line("FN42");
  EditRun r = run_edit({}, kLog, and_save(s));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  EXPECT_EQ(
      r.saved(),
      log_bytes({}, {qso("144", "FN20", "1800", "Q1AA", 1), qso("144", "FN42", "1803", "Q9YY", 2),
                     qso("144", "FN31", "1805", "Q1BB", 3), qso("432", "FN20", "1810", "Q1AA", 1),
                     qso("144", "FN20", "1815", "Q1CC"), qso("144", "FN42", "1820", "Q1DD")}));
  expect_totals(r, 2, 5, 3);
}

// 1900 is later than the 1805 of Q1BB, which draws a question and not a flat refusal. "n" asks for
// the time again and "y" keeps 1900 and goes on to the grid. Each of the two entries beeps once.
TEST(LogChanges, AddedTimeLaterThanTheFollowingQsoNeedsAYes) {
  Script s;
  s.type("1")
      .line("q1bb")
      .line("144")
      .line("q9yy")
      .line("144")
      .line("1900")
      .line("n")
      .line("1900")
      .line("y");
  EditRun r = run_edit({}, kLog, s);
  EXPECT_EQ(r.program().tones(), (std::vector<ToneRecord>{kErrorBeep, kErrorBeep}));
  EXPECT_EQ(r.program().line(6),
            "Time should be same or earlier than the following QSO.. 1805 UTC");
  EXPECT_EQ(r.program().line(8), "    Is the time correct ? n");
  EXPECT_EQ(r.program().line(9), "Enter the time of QSO 1900") << "asked again after no";
  EXPECT_EQ(r.program().line(14), "Enter the grid") << "after yes";
}

TEST(LogChanges, AddRefusesWhatWouldBreakTheRecord) {
  // A quote in the call, a band with a leading zero (stored as 144), times
  // that are not four digits, a grid with a quote or of three characters.
  Script s;
  // Fields stand between quotes in the LOG file, so a quote inside a call or grid would end its
  // field early. Each bad answer is followed by another try at the same question, so one wrongly
  // accepted would shift all later answers and spoil the record checked below.
  s.type("1").line("q1bb").line("144").line("q9\"z").line("q9zz").line("0144");
  s.line("18").line("18030").line("18a3").line("1803").line("fn\"1").line("fn4").line("fn42");
  EditRun r = run_edit({}, kLog, and_save(s));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  // The new QSO goes in before Q1BB and so takes record 3, after Q1AA in record 2.
  EXPECT_EQ(r.log().records[3].band, "144");
  // The text is the grid, the four-digit time, the marker in two places, then " - " and the band.
  // FN42 now comes second on 144, so its marker is 2.
  EXPECT_EQ(r.log().records[3].grid_time, "FN421803 2 - 144");
  EXPECT_EQ(r.log().records[3].call, "Q9ZZ");
  EXPECT_EQ(r.program().tones(), std::vector<ToneRecord>{kErrorBeep}) << "the quoted call";
}

// Counting from record 2, kLastRecord - 1 QSOs fill the table up to kLastRecord, and next_record
// then stands at kQsoRecordCount, one past the end. The refusal must come before the first
// question, as nothing is typed after the 1.
TEST(LogChanges, AddToAFullLogIsRefused) {
  std::vector<QsoRecord> full;
  for (int i = 0; i < kestrel::kLastRecord - 1; ++i)
    full.push_back(qso("144", "FN20", "1800", "Q" + std::to_string(i)));
  // All the QSOs share one grid on one band, so the first alone carries a marker.
  full[0] = qso("144", "FN20", "1800", "Q0", 1);
  EditRun r = run_edit({}, full, Script{}.type("1"));
  ASSERT_TRUE(r.program().script_ended);
  EXPECT_EQ(r.program().line(9), "    The log is full: no QSO can be added");
  EXPECT_EQ(r.program().tones(), std::vector<ToneRecord>{kErrorBeep});
  EXPECT_EQ(r.log().next_record, kestrel::kQsoRecordCount);
}

// Deleting must take out the marker, give it to the next QSO in that grid on the band if there is
// one, and number the rest again. In the second case FN31 moves from 2 to 1, Q1CC takes 2 for FN20
// and FN42 stays at 3.
TEST(LogChanges, DeleteRepairsTheMarkers) {
  struct Case {
    const char* call;
    std::vector<QsoRecord> left;
    int grids_144;
  };
  const Case cases[] = {
      // The only QSO in FN31: the grid is lost and FN42 moves up.
      {"q1bb",
       {qso("144", "FN20", "1800", "Q1AA", 1), qso("432", "FN20", "1810", "Q1AA", 1),
        qso("144", "FN20", "1815", "Q1CC"), qso("144", "FN42", "1820", "Q1DD", 2)},
       2},
      // The first of two in FN20: the second takes the marker.
      {"q1aa",
       {qso("144", "FN31", "1805", "Q1BB", 1), qso("432", "FN20", "1810", "Q1AA", 1),
        qso("144", "FN20", "1815", "Q1CC", 2), qso("144", "FN42", "1820", "Q1DD", 3)},
       3},
  };
  for (const Case& c : cases) {
    Script s;
    s.type("3").line(c.call).line("144").idle(1);
    EditRun r = run_edit({}, kLog, and_save(s));
    ASSERT_TRUE(r.returned) << c.call << "\n" << r.program().screen_dump();
    EXPECT_EQ(r.saved(), log_bytes({}, c.left)) << c.call;
    expect_totals(r, 2, 3, c.grids_144);
    // Q1AA is also on 432. The delete goes by call and band together, so that QSO and its totals
    // must stay.
    expect_totals(r, 4, 1, 1);
  }
}

TEST(LogChanges, DeleteScreens) {
  // An empty band is no band; then a call that is not on the band.
  Script s;
  // After the refusals the call is asked for again, so the script goes on with q1dd without a menu
  // key.
  s.type("3").line("q1bb").enter().line("432").idle(1).line("q1dd").line("144");
  EditRun r = run_edit({}, kLog, s);
  EXPECT_EQ(r.program().line(3), "Enter call of station to delete q1dd");
  EXPECT_EQ(r.program().line(6), "Q1DD on 144 MHz.... record deleted from memory");
  // The third beep is the one that goes with the deletion itself; a successful delete is not
  // silent.
  EXPECT_EQ(r.program().tones(), (std::vector<ToneRecord>{kErrorBeep, kErrorBeep, kErrorBeep}));
  EXPECT_EQ(r.log().next_record, 6);
}

// A band change takes the QSO out of one band's numbering and puts it into another's, while its
// place in the log stays. Moving Q1AA to 222 leaves FN31 first on 144 with 1, FN20 second with 2
// through Q1CC, and FN42 with 3. On its new band Q1AA opens a new count at 1.
TEST(LogChanges, ChangeBandRepairsBothBands) {
  struct Case {
    const char* call;
    const char* typed_band;
    std::vector<QsoRecord> saved;
    int grids_144;
  };
  const Case cases[] = {
      // Not the first QSO in FN20 on 144: 144 keeps its grids.
      {"q1cc",
       "050",
       {qso("144", "FN20", "1800", "Q1AA", 1), qso("144", "FN31", "1805", "Q1BB", 2),
        qso("432", "FN20", "1810", "Q1AA", 1), qso("50", "FN20", "1815", "Q1CC", 1),
        qso("144", "FN42", "1820", "Q1DD", 3)},
       3},
      // The first in FN20 on 144: Q1CC takes the marker there.
      {"q1aa",
       "222",
       {qso("222", "FN20", "1800", "Q1AA", 1), qso("144", "FN31", "1805", "Q1BB", 1),
        qso("432", "FN20", "1810", "Q1AA", 1), qso("144", "FN20", "1815", "Q1CC", 2),
        qso("144", "FN42", "1820", "Q1DD", 3)},
       3},
  };
  for (const Case& c : cases) {
    Script s;
    s.type("2").line(c.call).line("144").type("1").line(c.typed_band).type("5");
    EditRun r = run_edit({}, kLog, and_save(s));
    ASSERT_TRUE(r.returned) << c.call << "\n" << r.program().screen_dump();
    EXPECT_EQ(r.saved(), log_bytes({}, c.saved)) << c.call;
    expect_totals(r, 2, 3, c.grids_144);
    // The index is looked up from the band as typed, so "050" has to lead to the same place as 50.
    const int moved_to = kestrel::band_index_of(r.log(), c.typed_band);
    expect_totals(r, moved_to, 1, 1);
    // Neither 50 nor 222 has a QSO in kLog, so the move itself has to put the band in use.
    EXPECT_EQ(r.log().band_in_use[moved_to], 1);
  }
}

// Moving the QSO leaves 50 MHz empty, which would otherwise be a reason to take it out of use. As
// the band being logged it must stay, or later QSOs on it would be missed by the totals.
TEST(LogChanges, TheBandBeingLoggedStaysInUse) {
  // Logging on 50 MHz; its only QSO moves to 222 and is counted there.
  std::vector<QsoRecord> log = kLog;
  log.push_back(qso("50", "FN20", "1830", "Q1EE", 1));
  Script s;
  s.type("2").line("q1ee").line("50").type("1").line("222").type("5");
  // The last argument sets up the Run before the edit starts; here it makes index 1, 50 MHz, the
  // current band.
  EditRun r =
      run_edit({}, log, and_save(s), {}, [](kestrel::Run& run) { run.logging.band_index = 1; });
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  EXPECT_EQ(r.log().band_in_use[1], 1) << "QSOs logged on 50 next must be counted";
  EXPECT_EQ(r.log().band_in_use[3], 1);
  expect_totals(r, 3, 1, 1);
}

TEST(LogChanges, ChangeBandRefusals) {
  // 70 is no band; Q1AA is already on 432; the same band changes nothing.
  Script s;
  // After 70 the band is asked for again at once, but after 432 the change menu is back and needs
  // a new 1. Leaving with a plain Enter, with no "y", shows that none of the three answers counted
  // as a change.
  s.type("2")
      .line("q1aa")
      .line("144")
      .type("1")
      .line("70")
      .line("432")
      .idle(1)
      .type("1")
      .line("144")
      .type("5")
      .enter();
  EditRun r = run_edit({}, kLog, s);
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  EXPECT_EQ(r.saved(), log_bytes({}, kLog));
  EXPECT_EQ(r.program().tones(), (std::vector<ToneRecord>{kErrorBeep, kErrorBeep}));
}

TEST(LogChanges, ChangeScreen) {
  Script s;
  // The first try names a band Q1BB is not on, so call and band are both given again. Q1BB can
  // then move to 432, where only Q1AA is logged.
  s.type("2").line("q1bb").line("432").line("q1bb").line("144").type("1").line("432");
  EditRun r = run_edit({}, kLog, s);
  // Drawn again with the new band after the change.
  EXPECT_EQ(r.program().line(2), "432   1805  Q1BB        FN31");
  EXPECT_EQ(r.program().line(4), "Enter which change");
  EXPECT_EQ(r.program().line(5), "1 - Change band");
  EXPECT_EQ(r.program().line(6), "2 - Change time");
  EXPECT_EQ(r.program().line(7), "3 - Change call");
  EXPECT_EQ(r.program().line(8), "4 - Change grid");
  EXPECT_EQ(r.program().line(9), "5 - Done changes");
  EXPECT_EQ(r.program().tones(), std::vector<ToneRecord>{kErrorBeep}) << "Q1BB is not on 432";
}

// Q1AA gives up FN20, so Q1CC, the next QSO there, must take over its marker. With EM10 the order
// on 144 is EM10 1, FN31 2, FN20 3, FN42 4. With FN31, Q1AA takes 1 and Q1BB loses its marker,
// then FN20 is 2 and FN42 is 3.
TEST(LogChanges, ChangeGridHandsTheMarkerOn) {
  struct Case {
    const char* grid;
    std::vector<QsoRecord> saved;
    int grids_144;
  };
  const Case cases[] = {
      // A grid new on the band: one more grid.
      {"em10",
       {qso("144", "EM10", "1800", "Q1AA", 1), qso("144", "FN31", "1805", "Q1BB", 2),
        qso("432", "FN20", "1810", "Q1AA", 1), qso("144", "FN20", "1815", "Q1CC", 3),
        qso("144", "FN42", "1820", "Q1DD", 4)},
       4},
      // A grid worked later on the band: the total stays.
      {"fn31",
       {qso("144", "FN31", "1800", "Q1AA", 1), qso("144", "FN31", "1805", "Q1BB"),
        qso("432", "FN20", "1810", "Q1AA", 1), qso("144", "FN20", "1815", "Q1CC", 2),
        qso("144", "FN42", "1820", "Q1DD", 3)},
       3},
  };
  for (const Case& c : cases) {
    Script s;
    // The three-character "fn2" comes first to show that it is asked for again and does not end
    // the change.
    s.type("2").line("q1aa").line("144").type("4").line("fn2").line(c.grid).type("5");
    EditRun r = run_edit({}, kLog, and_save(s));
    ASSERT_TRUE(r.returned) << c.grid << "\n" << r.program().screen_dump();
    EXPECT_EQ(r.saved(), log_bytes({}, c.saved)) << c.grid;
    expect_totals(r, 2, 4, c.grids_144);
  }
}

// A text that is no grid (a field past R, FT8's sign-off) is asked for again
// as one of the wrong length is.
TEST(LogChanges, ATextThatIsNoGridIsAskedForAgain) {
  Script s;
  s.type("2").line("q1aa").line("144").type("4");
  // RR73 has the form of a real grid, two letters within A to R and two digits, so a check of the
  // form alone would let it through. The last entry has the right length but holds a quote.
  for (const char* no_grid : {"zz99", "fs31", "rr73", "f\"31"}) s.line(no_grid);
  s.line("em10").type("5");
  EditRun r = run_edit({}, kLog, and_save(s));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  // Q1AA is the first QSO, in record 2, and keeps marker 1 because EM10 is now the first grid on
  // the band.
  EXPECT_EQ(r.log().records[2].grid_time, "EM101800 1 - 144");
  EXPECT_NE(r.saved().find("\"EM101800 1 - 144\""), std::string::npos);
  EXPECT_TRUE(r.program().tones().empty());
}

TEST(LogChanges, ChangeTimeAndCall) {
  // Record 2 may become earlier; record 3 not earlier than record 2.
  Script s;
  // "930" has three digits and is asked for again without a beep. This change must come first: it
  // makes 1700 the lower limit for Q1BB in the next step.
  s.type("2").line("q1aa").line("144").type("2").line("930").line("1700").type("5");
  // 1659 is one minute before Q1AA's new time and is refused, while 1700, the same minute, is
  // accepted. The quoted call gives the second beep.
  s.type("2")
      .line("q1bb")
      .line("144")
      .type("2")
      .line("1659")
      .line("1700")
      .type("3")
      .line("q1\"x")
      .line("Q1XX")
      .type("5");
  EditRun r = run_edit({}, kLog, and_save(s));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  std::vector<QsoRecord> expected = kLog;
  expected[0] = qso("144", "FN20", "1700", "Q1AA", 1);
  expected[1] = qso("144", "FN31", "1700", "Q1XX", 2);
  EXPECT_EQ(r.saved(), log_bytes({}, expected));
  EXPECT_EQ(r.program().tones(), (std::vector<ToneRecord>{kErrorBeep, kErrorBeep}));
  // The refusal shows the time of the record before.
  Script refused;
  refused.type("2").line("q1bb").line("144").type("2").line("1659");
  // A fresh run has Q1AA at its old time, so the limit shown is 1800 and not 1700.
  EditRun t = run_edit({}, kLog, refused);
  EXPECT_EQ(t.program().line(13), "Time must be same or later than previous contact.. 1800 UTC");
  // A call already on the band goes back to the menu, unchanged.
  Script dupe;
  dupe.type("2").line("q1bb").line("144").type("3").line("q1dd").idle(1).enter();
  EditRun d = run_edit({}, kLog, dupe);
  ASSERT_TRUE(d.returned) << d.program().screen_dump();
  EXPECT_EQ(d.saved(), log_bytes({}, kLog));
}

// Eleven grids carry the markers 1 to 11, and a new grid in front raises each by one. The marker
// field is two places wide: 9 is written with a blank before it, 10 fills both places, and the
// text keeps its length.
TEST(LogChanges, RenumberingPastNineHasNoLeadingBlank) {
  std::vector<QsoRecord> log;
  for (int g = 0; g < 11; ++g)
    log.push_back(
        qso("144", "FN" + std::to_string(10 + g), "1800", "Q" + std::to_string(g) + "AB", g + 1));
  Script s;
  s.type("1").line("q0ab").line("144").line("q9zz").line("144").line("1759").line("em10");
  EditRun r = run_edit({}, log, and_save(s));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  EXPECT_EQ(r.log().records[2].grid_time, "EM101759 1 - 144");
  // The added QSO is record 2 and the old ones follow from record 3. Record 10 is thus FN17,
  // raised from 8 to 9, and record 11 is FN18, raised from 9 to 10.
  EXPECT_EQ(r.log().records[10].grid_time, "FN171800 9 - 144");
  EXPECT_EQ(r.log().records[11].grid_time, "FN18180010 - 144");
  EXPECT_EQ(r.log().records[13].grid_time, "FN20180012 - 144");
  expect_totals(r, 2, 12, 12);
}

// With one band fixed by the contest, the band answers drop out of all three dialogues; one asked
// for by mistake would swallow the next answer. Adding Q9ZZ gives it marker 2 for FN31 and takes
// Q1BB's. Deleting Q1AA then drops FN20, and Q9ZZ's marker becomes 1.
TEST(LogChanges, SprintAsksForNoBand) {
  const Contest sprint{"1993 ARRL 144 MHz Sprint", "04/12", "6", 5, "144"};
  const std::vector<QsoRecord> log = {qso("144", "FN20", "0200", "Q1AA", 1),
                                      qso("144", "FN31", "0210", "Q1BB", 2)};
  Script s;
  s.type("1").line("q1bb").line("q9zz").line("0205").line("fn31");
  s.type("2").line("q1aa").type("1");  // band change: back to the menu
  s.type("3").line("q1aa").idle(1);
  EditRun r = run_edit(sprint, log, and_save(s));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  EXPECT_EQ(r.saved(), log_bytes(sprint, {qso("144", "FN31", "0205", "Q9ZZ", 1),
                                          qso("144", "FN31", "0210", "Q1BB")}));
  expect_totals(r, 2, 2, 1);
  Script screen;
  screen.type("2").line("q1aa");
  EditRun c = run_edit(sprint, log, screen);
  // The star stands where the key 1 is offered in other contests.
  EXPECT_EQ(c.program().line(5), "* - Band change not allowed");
}

TEST(LogChanges, LeavingWithUnsavedChangesIsImpossible) {
  Script s;
  // Enter leads to the save question, and both Enter and "n" there lead back to the menu. The 4 at
  // the end tries the other way out and meets the same question, so the run never returns and the
  // file keeps its old bytes.
  s.type("3").line("q1dd").line("144").idle(1).enter().enter().enter().line("n").type("4");
  EditRun r = run_edit({}, kLog, s);
  ASSERT_TRUE(r.program().script_ended);
  EXPECT_FALSE(r.returned);
  EXPECT_EQ(r.saved(), log_bytes({}, kLog));
  EXPECT_EQ(r.program().line(9), "    Save changes  [ Y ] or [ Enter ] for more changes");
}

TEST(LogChanges, FailedFileJobsAreReportedAndTheLogStaysAsItWas) {
  // A directory where the back-up or the new LOG file must be written.
  auto blocked = [](const char* name) {
    // A directory that already has the name of the temporary copy keeps a file of that name from
    // being opened for writing. The name is relative, so it lands in the working directory of the
    // run.
    return [name](kestrel::Run&) { std::filesystem::create_directory(name); };
  };
  // The blank answers the failure message and Enter leaves the menu: a failed back-up is reported
  // but does not stop the command.
  EditRun b = run_edit({}, kLog, Script{}.type(" ").enter(), {}, blocked("TEST.BAK.tmp"));
  ASSERT_TRUE(b.returned) << b.program().screen_dump();
  EXPECT_FALSE(b.program().has_file("TEST.BAK"));
  EXPECT_EQ(b.saved(), log_bytes({}, kLog));
  EditRun shown = run_edit({}, kLog, Script{}, {}, blocked("TEST.BAK.tmp"));
  EXPECT_EQ(shown.program().line(1), "    Please wait");
  EXPECT_EQ(shown.program().line(3), "    Back-up of LOG being saved to disk");
  EXPECT_EQ(shown.program().line(5), "    TEST.BAK");
  EXPECT_EQ(shown.program().line(7), "    The back-up TEST.BAK could not be written");
  EXPECT_EQ(shown.program().line(8), "    There is no new back-up of TEST.LOG");
  EXPECT_EQ(shown.program().text_at(10, 5, 25), " Hit any key to continue ");
  EXPECT_EQ(shown.program().tones(), std::vector<ToneRecord>{kErrorBeep});

  Script s;
  s.type("3").line("q1dd").line("144").idle(1).enter().line("y");
  EditRun r = run_edit({}, kLog, s, {}, blocked("TEST.LOG.tmp"));
  ASSERT_TRUE(r.program().script_ended);
  EXPECT_EQ(r.saved(), log_bytes({}, kLog));
  EXPECT_EQ(r.program().line(11), "    The LOG file TEST.LOG could not be saved");
  EXPECT_EQ(r.program().line(12), "    It is left as it was; the changes are still in memory");
  EXPECT_EQ(r.program().line(14), "    1 - Try the save again");
  EXPECT_EQ(r.program().line(15),
            "    2 - Drop the changes and go on logging with TEST.LOG as it is");
  EXPECT_EQ(r.program().text_at(16, 5, 32), " Any other key for more changes ");
  // Only the last tone is looked at, because the delete before it beeps as well.
  EXPECT_EQ(r.program().tones().back(), kErrorBeep);
  // A disk that fills while the new LOG file is written.
  Script add;
  add.type("1").line("q1aa").line("144").line("q9zz").line("50").line("1755").line("em10");
  std::optional<EditRun> full;
  {
    // The limit is the size of the old log. The back-up, a copy of it, just fits, while the log
    // with one QSO more does not. The fault lasts until the end of the block, and the optional
    // lets the result outlive it.
    harness::DiskFullAfter disk(log_bytes({}, kLog).size());
    full = run_edit({}, kLog, and_save(add));
  }
  EXPECT_FALSE(full->returned);
  EXPECT_EQ(full->saved(), log_bytes({}, kLog));
  EXPECT_EQ(full->program().file("TEST.BAK"), log_bytes({}, kLog));
  EXPECT_EQ(full->program().line(11), "    The LOG file TEST.LOG could not be saved");
  // A key brings the menu back, with the changes still waiting to be saved.
  Script again = s;
  // Any key but 1 and 2 goes back to the menu. The Enter after it brings up the save question
  // again, which it would not do if the changes had been forgotten.
  again.type(" ").enter();
  EditRun retry = run_edit({}, kLog, again, {}, blocked("TEST.LOG.tmp"));
  EXPECT_EQ(retry.program().line(2), "Which one ?");
  EXPECT_EQ(retry.program().line(9), "    Save changes  [ Y ] or [ Enter ] for more changes");
}

// Saving where the LOG file cannot be replaced: a directory where its new
// copy must be written, or the LOG file marked read-only (which even the
// system administrator's run leaves alone).
std::function<void(kestrel::Run&)> save_refused_by(const std::string& fault) {
  // The name is captured by value, since the function runs later, when the caller's temporary
  // string is gone.
  return [fault](kestrel::Run&) {
    namespace fs = std::filesystem;
    if (fault == "read-only") {
      // These permissions replace the old ones, so no write bit is left for anyone.
      fs::permissions("TEST.LOG", fs::perms::owner_read | fs::perms::group_read);
    } else {
      fs::create_directory("TEST.LOG.tmp");
    }
  };
}

TEST(LogChanges, ARefusedSaveCanBeDroppedAndLoggingGoesOn) {
  for (const char* fault : {"blocked", "read-only"}) {
    SCOPED_TRACE(fault);
    Script s;
    s.type("3").line("q1dd").line("144").idle(1).enter().line("y");
    // Script{s} is a copy, so the keys added here do not end up in s, which is used again below
    // for the run that stops at the message. The 2 drops the changes and the blank answers that
    // message.
    EditRun r = run_edit({}, kLog, Script{s}.type("2").type(" "), {}, save_refused_by(fault));
    ASSERT_TRUE(r.returned) << r.program().screen_dump();
    EXPECT_EQ(r.saved(), log_bytes({}, kLog));
    // The table is the log on disk again, Q1DD included.
    EXPECT_EQ(r.log().next_record, 7);
    EXPECT_EQ(r.log().records[6].call, "Q1DD");
    // The totals must come back with the records: the delete had brought 144 down to 3 QSOs and 2
    // grids.
    expect_totals(r, 2, 4, 3);
    const auto mode = std::filesystem::status(r.program().dir->path() + "/TEST.LOG").permissions();
    // A refused save must leave the file's mode alone too: the read-only mark is still there
    // afterwards, and a file that could be written still can be.
    EXPECT_EQ(mode & std::filesystem::perms::owner_write,
              std::string(fault) == "read-only" ? std::filesystem::perms::none
                                                : std::filesystem::perms::owner_write);
    EditRun shown = run_edit({}, kLog, Script{s}.type("2"), {}, save_refused_by(fault));
    EXPECT_EQ(shown.program().line(18), "    The changes are dropped; TEST.LOG is as it was");
    EXPECT_EQ(shown.program().text_at(20, 5, 25), " Hit any key to continue ");
  }
}

TEST(LogChanges, ARefusedSaveIsTriedAgainUntilTheDiskTakesIt) {
  Script s;
  s.type("3").line("q1dd").line("144").idle(1).enter().line("y").type("1");
  // The obstacle goes away between the two tries, so the first 1 fails again and the second
  // succeeds with the changes kept in memory all along.
  s.meanwhile([] { std::filesystem::remove("TEST.LOG.tmp"); }).type("1");
  EditRun r = run_edit({}, kLog, s, {}, save_refused_by("blocked"));
  ASSERT_TRUE(r.returned) << r.program().screen_dump();
  // One beep for the delete, one for the save after "y" and one for the first retry; the save that
  // succeeds adds none.
  EXPECT_EQ(r.program().tones(), (std::vector<ToneRecord>{kErrorBeep, kErrorBeep, kErrorBeep}));
  std::vector<QsoRecord> expected = kLog;
  // Q1DD was last in the log and alone in FN42, so no other marker changes.
  expected.pop_back();
  EXPECT_EQ(r.saved(), log_bytes({}, expected));
  EXPECT_EQ(r.log().next_record, 6);
}

}  // namespace
