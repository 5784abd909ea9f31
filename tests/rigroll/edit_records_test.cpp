// "1 - Edit/check records": the record screen, its replies, the changes,
// delete without a question, and the save that only a change brings about.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/watched_run.h"
#include "rigroll_run.h"

namespace {

using namespace rigroll_test;

// The 6 is a length in clock ticks at 18.2 a second: the timing check below counts this tone as
// 6.0 / 18.2 seconds. A refused entry, a delete and a failed save all sound this same tone, so the
// tests tell them apart by how many are recorded and by the screen.
const con::ToneRecord kEditorBeep{600, 6};

// Gives one full record per band in the order listed, so the position in the list is the record
// number on screen. "50" becomes "50 MHz", "TX: 50 rig", "RX: 50 rx" and "Ant: 50 yagi".
std::vector<Rig> bands(std::initializer_list<const char*> mhz) {
  std::vector<Rig> rigs;
  for (const char* band : mhz) rigs.push_back(rig_for(band));
  return rigs;
}

// Leaves the program waiting at record 1. The menu takes its key without Enter, but replies on the
// record screen need one, hence line() for those. Each bare Enter added here moves on one record.
con::Script edit() {
  return past_banner().type("1");
}

TEST(EditRecords, RecordScreenShowsTheRecordAndItsChoices) {
  harness::ProgramRun run =
      run_rigroll({{"EQUIP.DAT", equip_dat(bands({"50", "144"}))}}, edit().enter());
  const char* screen[] = {
      "",
      "    144 MHz",
      "    TX: 144 rig",
      "    RX: 144 rx",
      "    Ant: 144 yagi",
      "",
      "1 - Change band",
      "2 - Change transmitter",
      "3 - Change receiver",
      "4 - Change antenna",
      "5 - Delete record",
      "6 - Done changes",
      "                   Hit [ Enter ] for next record",
      "",
      "",
  };
  // Rows 14 and 15 are blank because the reply is typed at the start of row 15, where the cursor
  // is checked next.
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(run.line(r), screen[r - 1]) << run.screen_dump();
  EXPECT_EQ(run.screen().row, 15);
  EXPECT_EQ(run.screen().col, 1);
  // After the last record Enter wraps to the first.
  harness::ProgramRun wrapped =
      run_rigroll({{"EQUIP.DAT", equip_dat(bands({"50", "144"}))}}, edit().enter().enter());
  EXPECT_EQ(wrapped.line(2), "    50 MHz");
}

// The reply's numeric value picks the choice; what picks none shows the
// same record again.
TEST(EditRecords, RepliesSelectByTheirNumericValue) {
  const harness::Files files = {{"EQUIP.DAT", equip_dat(bands({"50", "144"}))}};
  // "1.6" must open the transmitter prompt, choice 2: the value is rounded, since cutting it off
  // would give 1 and the band prompt. "2x" counts as 2 because the digits before the letter are
  // used, while "a" picks nothing, just as "0" does.
  struct Case {
    const char* reply;
    int row;  // where the screen after the reply shows `text`
    const char* text;
  } cases[] = {
      {"2x", 15, "50 MHz transmitter was TX: 50 rig"},
      {"1.6", 15, "50 MHz transmitter was TX: 50 rig"},
      {"3", 15, "50 MHz receiver was RX: 50 rx"},
      {"4", 15, "50 MHz antenna was Ant: 50 yagi"},
      {"7", 2, "    50 MHz"},
      {"a", 2, "    50 MHz"},
      {"0", 2, "    50 MHz"},
      {"-1", 2, "    50 MHz"},
  };
  for (const Case& k : cases) {
    harness::ProgramRun run = run_rigroll(files, edit().line(k.reply));
    EXPECT_EQ(run.line(k.row), k.text) << k.reply << "\n" << run.screen_dump();
    // Row 2 held the same band before the reply, so it proves little alone. An empty row 15 shows
    // that the typed reply is gone and no change prompt was opened.
    if (k.row == 2) {
      EXPECT_EQ(run.line(15), "") << k.reply;
    }
  }
  harness::ProgramRun transmitter = run_rigroll(files, edit().line("2x"));
  EXPECT_EQ(transmitter.line(16), "Enter correct transmitter");
}

TEST(EditRecords, ChangesKeepTheirLabelsAndAreSavedByDoneChanges) {
  const harness::Files files = {{"EQUIP.DAT", equip_dat(bands({"50", "144"}))}};
  // The single Enter moves to the 144 record, and after each change that same record takes the
  // next reply. The empty receiver entry keeps "RX: 144 rx"; when a band is being added, an empty
  // entry stores the bare label instead.
  con::Script script =
      edit().enter().line("1").line("222a").line("2").line("FT-736").line("3").line("");
  script.line("4").line("loop").line("6").type("4");
  harness::ProgramRun run = run_rigroll(files, script);
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.file("EQUIP.DAT"),
            equip_dat({rig_for("50"), {"222a MHz", "TX: FT-736", "RX: 144 rx", "Ant: loop"}}));
  EXPECT_FALSE(run.has_file("EQUIP.DAT.tmp"));
  // The save screen is seen while the file is written.
  harness::ProgramRun watched = harness::run_watched(rigroll::rigroll_main, files, script);
  const con::Screen* saving = harness::screen_with(watched, 3, "    File being saved to disk");
  // Must be fatal: the pointer is null when no recorded screen matches, and the loop below
  // dereferences it.
  ASSERT_NE(saving, nullptr);
  for (int r : {1, 2, 4}) EXPECT_EQ(harness::line_of(*saving, r), "");
}

TEST(EditRecords, LongBandsAndQuotesAreRefusedAndAskedForAgain) {
  const harness::Files files = {{"EQUIP.DAT", equip_dat(bands({"50"}))}};
  harness::ProgramRun band = run_rigroll(files, edit().line("1").line("50 MHz"));
  EXPECT_EQ(band.tones(), std::vector<con::ToneRecord>{kEditorBeep});
  EXPECT_EQ(band.line(1), "    Just enter the band, MHz is added by the program.");
  EXPECT_EQ(band.line(2), "Band was 50 MHz");
  EXPECT_EQ(band.line(3), "Enter correct band");
  // The clock moves by the tone, 6 / 18.2 or about 0.33 seconds, plus the two seconds the message
  // is held.
  EXPECT_DOUBLE_EQ(band.backend->now(), harness::default_clock() + 6.0 / 18.2 + 2.0);

  // Unlike the band refusal, which starts again from row 1, this one puts its message under the
  // prompt and asks again below it.
  harness::ProgramRun quote = run_rigroll(files, edit().line("4").line("5/8 \" whip"));
  EXPECT_EQ(quote.line(17), "    Do not use quotes");
  EXPECT_EQ(quote.line(18), "50 MHz antenna was Ant: 50 yagi");

  // Three entries are refused: "50 MHz" for its length, then the quoted 6 and the antenna for
  // their quotes. The plain 6 is accepted, and the empty antenna entry ends that prompt with the
  // old value kept. That gives the three tones expected below.
  con::Script refused = edit().line("1").line("50 MHz").line("\"6\"").line("6");
  refused.line("4").line("5/8 \" whip").line("").line("6").type("4");
  harness::ProgramRun kept = run_rigroll(files, refused);
  EXPECT_EQ(kept.file("EQUIP.DAT"),
            equip_dat({{"6 MHz", "TX: 50 rig", "RX: 50 rx", "Ant: 50 yagi"}}));
  EXPECT_EQ(kept.tones(), std::vector<con::ToneRecord>(3, kEditorBeep));
}

// Delete asks nothing; the record before the deleted one is shown next,
// the last one after the first is deleted.
TEST(EditRecords, DeleteShowsThePreviousRecordAndDoneChangesRewritesTheFile) {
  // With no Enter, record 1 (50) goes and the view wraps to the last, 903. With two, record 3
  // (222) goes and record 2 (144) is shown.
  struct Case {
    int enters;  // Enter presses before Delete: the record deleted is enters + 1
    std::vector<Rig> left;
    const char* shown;
  } cases[] = {
      {0, bands({"144", "222", "432", "903"}), "    903 MHz"},
      {2, bands({"50", "144", "432", "903"}), "    144 MHz"},
  };
  for (const Case& k : cases) {
    con::Script script = edit();
    for (int i = 0; i < k.enters; ++i) script.enter();
    // The script is copied because line() adds to the object it is called on. Without the copy,
    // the second run would carry this "5" as well and delete two records.
    harness::ProgramRun shown =
        run_rigroll({{"EQUIP.DAT", equip_dat(bands({"50", "144", "222", "432", "903"}))}},
                    con::Script(script).line("5"));
    EXPECT_EQ(shown.line(2), k.shown) << shown.screen_dump();
    EXPECT_EQ(shown.tones(), std::vector<con::ToneRecord>{kEditorBeep});
    harness::ProgramRun saved =
        run_rigroll({{"EQUIP.DAT", equip_dat(bands({"50", "144", "222", "432", "903"}))}},
                    script.line("5").line("6").type("4"));
    EXPECT_EQ(saved.file("EQUIP.DAT"), equip_dat(k.left));
  }
}

TEST(EditRecords, DoneChangesWithoutAChangeLeavesTheFileUntouched) {
  // Hand-made bytes that a rewrite would not give back.
  const std::string hand_made = "\"50 MHz\"\n  \"TX: a\"  \n\"RX: b\"\n\"Ant: c\"\n\n";
  // With one record, Enter wraps back to it. The empty band and transmitter entries keep the old
  // values and do not count as changes, so Done has nothing to save.
  harness::ProgramRun run =
      run_rigroll({{"EQUIP.DAT", hand_made}},
                  edit().enter().line("1").enter().line("2").enter().line("6").type("4"));
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.file("EQUIP.DAT"), hand_made);
  EXPECT_TRUE(run.tones().empty());
}

TEST(EditRecords, AnEmptyTableShowsABlankRecordAndNeverWritesAChange) {
  harness::ProgramRun blank = run_rigroll({}, edit());
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(blank.line(r), "") << blank.screen_dump();
  EXPECT_EQ(blank.line(7), "1 - Change band");

  // The second delete checks that the first, made with no records, left the table still empty and
  // the screen usable.
  harness::ProgramRun deleted = run_rigroll({}, edit().line("5").line("5"));
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(deleted.line(r), "") << deleted.screen_dump();
  EXPECT_EQ(deleted.line(7), "1 - Change band");

  // A delete and a change there: Done saves records 1 to 0, nothing. The
  // band added next is record 1 and takes no trace of the change.
  con::Script script = edit().line("5").line("2").line("ghost").line("6").type("2");
  script.line("50").line("").line("").line("").enter().type("4");
  harness::ProgramRun changed = run_rigroll({}, script);
  EXPECT_FALSE(changed.script_ended);
  // Had the change made on the blank record survived, the transmitter line would read "TX: ghost".
  EXPECT_EQ(changed.file("EQUIP.DAT"), equip_dat({{"50 MHz", "TX: ", "RX: ", "Ant: "}}));
}

TEST(EditRecords, ASaveThatFailsIsReportedAndTheChangeStaysPending) {
  // Each call builds a new directory, so both runs start from the same two records. The directory
  // standing at the temporary name makes the save fail before EQUIP.DAT is replaced.
  auto blocked_dir = [] {
    auto dir = std::make_unique<harness::TempDir>();
    dir->write("EQUIP.DAT", equip_dat(bands({"50", "144"})));
    std::filesystem::create_directory(dir->path() +
                                      "/EQUIP.DAT.tmp");  // the rewrite cannot be made
    return dir;
  };
  harness::ProgramRun run =
      harness::run_program_in(blocked_dir(), rigroll::rigroll_main, edit().line("5").line("6"));
  EXPECT_EQ(run.line(3), "    File being saved to disk");
  EXPECT_EQ(run.line(5), "    EQUIP.DAT could not be written: the file is kept as it was.");
  EXPECT_EQ(run.line(6), "    Hit a key");
  // The delete took effect only in memory; both records are still on disk.
  EXPECT_EQ(run.file("EQUIP.DAT"), equip_dat(bands({"50", "144"})));

  // Done without a further change tries the save again.
  harness::ProgramRun retried = harness::run_program_in(
      blocked_dir(), rigroll::rigroll_main, edit().line("5").line("6").type(" 1").line("6"));
  EXPECT_EQ(retried.line(5), "    EQUIP.DAT could not be written: the file is kept as it was.");
  // One tone for the delete and one for each of the two failed saves. Had the first failure
  // cleared the pending change, the second Done would have skipped the save and left only two.
  EXPECT_EQ(retried.tones(), std::vector<con::ToneRecord>(3, kEditorBeep));
}

}  // namespace
