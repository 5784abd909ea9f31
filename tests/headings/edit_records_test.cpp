// "1 - Edit/check Records": the search below the menu, the record screen
// and its replies, the call-sign item input, heading changes, delete
// without a question, and "4 - Done changes", which saves only a change.
#include <gtest/gtest.h>

#include <filesystem>

#include "entries.h"
#include "headings_run.h"

namespace {

using namespace headings_test;

// Headings equal to the record's number, so a heading on the screen tells which record is shown.
// Tests that expect a change edit a copy.
const std::vector<Beam> kFive = numbered(5);  // Q1AA 1 ... Q1AE 5

// The start of each script: the key that opens this choice from the menu. Further calls add their
// keys to the script they are called on.
con::Script edit() {
  return con::Script{}.type("1");
}

// The reply stays on the screen as typed, while the message shows it upper-cased. The question is
// then asked again below, with nothing cleared.
TEST(BeamEdit, SearchIsAskedBelowTheMenuAndAgainAfterACallNotFound) {
  harness::ProgramRun run = run_headings({{"BEAM.DAT", beam_dat(kFive)}}, edit().line("q9zz"));
  const char* rows[] = {"5 - Exit program",
                        "",
                        "",
                        "Change or check records",
                        "",
                        "Enter Call to be changed or [ Enter ] q9zz",
                        "Q9ZZ record not found",
                        "",
                        "Change or check records",
                        "",
                        "Enter Call to be changed or [ Enter ]"};
  // The array starts at screen row 6, hence the r - 6: row 12, for one, is compared with rows[6],
  // the "not found" line.
  for (int r = 6; r <= 16; ++r) EXPECT_EQ(run.line(r), rows[r - 6]) << run.screen_dump();
  // The question is 37 characters long and a blank follows it, so typing starts in column 39.
  // line() drops that blank, and only the cursor shows it.
  EXPECT_EQ(run.screen().col, 39);
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>{kShortBeep});
}

TEST(BeamEdit, RecordScreenShowsTheRecordAndItsChoices) {
  // An empty reply to the search opens the first record. The call sign starts in column 5 and the
  // heading in column 15, and the cursor waits in row 9 for the reply.
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", beam_dat({{"Q1AW", "270"}})}}, edit().enter());
  const char* rows[] = {"",
                        "    Q1AW      270",
                        "",
                        "1 - Change Call sign",
                        "2 - Change heading",
                        "3 - Delete record",
                        "4 - Done changes",
                        "",
                        ""};
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(run.line(r), rows[r - 1]) << run.screen_dump();
  EXPECT_EQ(run.screen().row, 9);
  EXPECT_EQ(run.screen().col, 1);
}

// The first of two equal call signs is found; Enter then goes on record by
// record, not to the next match, and wraps after the last. A single key
// that is no choice shows the same record again.
TEST(BeamEdit, SearchFindsTheFirstMatchAndEnterBrowsesOn) {
  // The two equal call signs have different headings, so row 2 tells which of them was found.
  const std::string beam = beam_dat({{"Q1AW", "10"}, {"Q2XY", "20"}, {"Q1AW", "30"}});
  struct Case {
    con::Script script;
    const char* shown;
  } cases[] = {
      {edit().line("q1aw"), "    Q1AW      10"},
      {edit().line("q1aw").enter(), "    Q2XY      20"},
      {edit().line("q1aw").enter().enter(), "    Q1AW      30"},
      {edit().line("q1aw").enter().enter().enter(), "    Q1AW      10"},
      {edit().enter().enter().line("x").line("9").line("0"), "    Q2XY      20"},
      {edit().enter().line("q2xy"), "    Q2XY      20"},  // a new search
  };
  // Every script ends on a record screen, and none of these replies may beep, not even the keys
  // that are no choice.
  for (const Case& k : cases) {
    harness::ProgramRun run = run_headings({{"BEAM.DAT", beam}}, k.script);
    EXPECT_EQ(run.line(2), k.shown) << run.screen_dump();
    EXPECT_EQ(run.line(4), "1 - Change Call sign");
    EXPECT_TRUE(run.tones().empty());
  }
}

// "4x" starts with the key for "Done changes", but two characters make it a call sign to look for.
// When it is not found, the search question comes back on the same screen, under the record.
TEST(BeamEdit, ATwoCharacterReplyIsASearchThatMayFail) {
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", beam_dat(kFive)}}, edit().enter().line("4x"));
  EXPECT_EQ(run.line(9), "4x");
  EXPECT_EQ(run.line(10), "4X record not found");
  EXPECT_EQ(run.line(12), "Change or check records");
  EXPECT_EQ(run.line(14), "Enter Call to be changed or [ Enter ]");
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>{kShortBeep});
}

// A bare item loses the blanks and tabs around it, while quotes keep the blanks and commas inside
// them. A missing closing quote is accepted, but anything other than blanks after a closed one is
// not. An empty reply is an empty item; nullopt means the reply is not one item.
TEST(BeamEdit, ItemInputTakesOneItem) {
  struct Case {
    const char* reply;
    std::optional<std::string> item;
  } cases[] = {
      {"q1aw", "q1aw"},
      {" \t q1aw  ", "q1aw"},
      {"\"q1, aw\"", "q1, aw"},
      {"  \"q1aw\"  ", "q1aw"},
      {"\" q1aw \"", " q1aw "},
      {"\"q1aw", "q1aw"},
      {"", ""},
      {"\"\"", ""},
      {"q1,aw", std::nullopt},
      {"\"q1\",aw", std::nullopt},
      {"\"q1\" aw", std::nullopt},
  };
  for (const Case& k : cases) EXPECT_EQ(headings::input_item(k.reply), k.item) << k.reply;
}

TEST(BeamEdit, ChangeCallSignAsksForOneItemAndTakesItUpperCased) {
  // Two replies refused in two ways: "q1,aw" is two items and brings "Redo from start", while
  // q1"aw is one item that holds a double quote and is asked for again without that line. Only one
  // editor beep is expected for the pair.
  con::Script script = edit().enter().line("1").line("q1,aw").line("q1\"aw");
  harness::ProgramRun asked = run_headings({{"BEAM.DAT", beam_dat(kFive)}}, script);
  EXPECT_EQ(asked.lines(10, 14),
            "Call sign was Q1AA\n"
            "Enter correct call sign ? q1,aw\n"
            "Redo from start\n"
            "Enter correct call sign ? q1\"aw\n"
            "Enter correct call sign ?\n");
  EXPECT_EQ(asked.tones(), std::vector<con::ToneRecord>{kEditorBeep});

  // No limit of 6 characters here; the changed record is written on "4".
  script.line("  \"qa1abcdefg\" ").line("4").type("5");
  // The script was carried on, not started anew, so this run goes through both refused replies
  // before the good one.
  harness::ProgramRun run = run_headings({{"BEAM.DAT", beam_dat(kFive)}}, script);
  // False when the program left by its own exit choice, rather than being stopped because the keys
  // ran out.
  EXPECT_FALSE(run.script_ended);
  std::vector<Beam> changed = kFive;
  changed[0].first = "QA1ABCDEFG";
  EXPECT_EQ(run.file("BEAM.DAT"), beam_dat(changed));
}

TEST(BeamEdit, ChangeHeadingTakesTheReplyAsTyped) {
  // The heading is kept as text: "045 deg" keeps its zero, its blank and its letters, and may be
  // longer than the 3 characters allowed when adding. Only the reply with a double quote is
  // refused, with the one beep expected below.
  con::Script script = edit().line("q1ab").line("2").line("1\"5").line("045 deg");
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", beam_dat(kFive)}}, script.line("4").type("5"));
  std::vector<Beam> changed = kFive;
  changed[1].second = "045 deg";
  EXPECT_EQ(run.file("BEAM.DAT"), beam_dat(changed));
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>{kEditorBeep});

  // A second, shorter run stops at the question, since the first has long replaced that screen by
  // the time it ends.
  harness::ProgramRun asked =
      run_headings({{"BEAM.DAT", beam_dat(kFive)}}, edit().line("q1ab").line("2"));
  EXPECT_EQ(asked.line(10), "Heading was 2");
  EXPECT_EQ(asked.line(11), "Enter correct heading");
}

// An empty reply to either change leaves the record, and "4" then leaves
// the file alone: a hand-edited file keeps its bytes.
TEST(BeamEdit, DoneWithoutAChangeLeavesTheFileUntouched) {
  // No quotes, and blanks around the fields: the program's own writer would produce other bytes,
  // so any rewrite of the file would show.
  const std::string hand_edited = "Q1AW,270\r\n Q2XY , 45\r\n";
  con::Script script = edit().enter().line("1").enter().line("2").enter().line("4").type("5");
  harness::ProgramRun run = run_headings({{"BEAM.DAT", hand_edited}}, script);
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.file("BEAM.DAT"), hand_edited);
  EXPECT_EQ(run.line(2), "1 - Edit/check Records");
}

TEST(BeamEdit, DoneAfterAChangeSavesTheWholeFile) {
  // The saving screen is gone when the run ends, so this run keeps every screen presented.
  // screen_with() may only be given such a run, as it casts the backend to the watching kind.
  harness::ProgramRun run = run_watched({{"BEAM.DAT", "Q1AW,270\r\n Q2XY , 45\r\n"}},
                                        edit().enter().line("2").line("271").line("4"));
  // The record that was not changed is rewritten too. Reading dropped the blanks before its fields
  // but kept the one after Q2XY, which now stands inside the quotes.
  EXPECT_EQ(run.file("BEAM.DAT"), beam_dat({{"Q1AW", "271"}, {"Q2XY ", "45"}}));
  const con::Screen* saving = screen_with(run, 5, "    Saving file to disk");
  // Stops the test here, because the pointer is used on the next line.
  ASSERT_NE(saving, nullptr);
  EXPECT_EQ(line_of(*saving, 3), "    Please wait");
  for (int r : {1, 2, 4, 6}) EXPECT_EQ(line_of(*saving, r), "");
  EXPECT_EQ(run.line(2), "1 - Edit/check Records");
  // The new contents go by way of this second file, which must not be left behind after a save.
  EXPECT_FALSE(run.has_file("BEAM.DAT.tmp"));
}

// The record that moves into the deleted one's place is passed over.
TEST(BeamEdit, DeleteShowsTheRecordAfterTheOneThatMovedUp) {
  // With Q1AB deleted, Q1AC moves up to place 2 and the screen goes on to place 3, Q1AD. Deleting
  // the last record, Q1AE, wraps round to the first.
  struct Case {
    con::Script script;
    const char* message;
    const char* shown_after;
    std::vector<Beam> kept;
  } cases[] = {
      {edit().enter().enter().line("3"),
       "Q1AB record deleted from memory",
       "    Q1AD      4",
       {kFive[0], kFive[2], kFive[3], kFive[4]}},
      {edit().line("q1ae").line("3"),
       "Q1AE record deleted from memory",
       "    Q1AA      1",
       {kFive[0], kFive[1], kFive[2], kFive[3]}},
  };
  // Not const, since the script of each case is extended below for its second run.
  for (Case& k : cases) {
    harness::ProgramRun run = run_watched({{"BEAM.DAT", beam_dat(kFive)}}, k.script);
    const con::Screen* told = screen_with(run, 11, k.message);
    ASSERT_NE(told, nullptr) << k.message;
    EXPECT_EQ(line_of(*told, 10), "");
    EXPECT_EQ(run.line(2), k.shown_after);
    EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>{kEditorBeep});
    // The whole run takes 4 + 6 / 18.2 + 2 seconds, about 6.33, on the scripted backend's clock,
    // so a pause that is lost or made longer fails here.
    EXPECT_DOUBLE_EQ(run.backend->now(), harness::default_clock() + 4 + 6 / 18.2 + 2);
    EXPECT_EQ(run.file("BEAM.DAT"), beam_dat(kFive));  // in memory only until "4"

    // The same keys again with "4" added: only now does the file lose the record.
    harness::ProgramRun saved = run_headings({{"BEAM.DAT", beam_dat(kFive)}}, k.script.line("4"));
    EXPECT_EQ(saved.file("BEAM.DAT"), beam_dat(k.kept));
  }
}

// An empty table shows a blank record 1; a delete there keeps the count
// at 0 and a change there is never written.
TEST(BeamEdit, EmptyTableShowsABlankRecordThatIsNeverWritten) {
  // Enter opens the blank record, "3" deletes it, "1" gives it a call sign and "4" ends the
  // changes.
  con::Script script = edit().enter().line("3").line("1").line("q1aw").line("4");
  harness::ProgramRun run = run_headings({}, script);
  EXPECT_EQ(run.file("BEAM.DAT"), "");
  harness::ProgramRun blank = run_headings({}, edit().enter());
  EXPECT_EQ(blank.line(2), "");
  EXPECT_EQ(blank.line(4), "1 - Change Call sign");
  // Going on to add a record shows the count from outside: number 1 means that neither the delete
  // nor the change moved it from 0.
  script.type("2");
  harness::ProgramRun add = run_headings({}, script);
  EXPECT_EQ(add.line(2), "Record number  1        Hit [ Enter ] to quit");
}

TEST(BeamEdit, ASaveThatFailsIsReportedAndTheFileKept) {
  // The directory is made by hand because this test needs a folder inside it, not just files. A
  // folder with the second file's name cannot be opened for writing, so the save fails before
  // BEAM.DAT is touched.
  auto dir = std::make_unique<harness::TempDir>();
  dir->write("BEAM.DAT", beam_dat(kFive));
  std::filesystem::create_directory(dir->path() + "/BEAM.DAT.tmp");  // the rewrite cannot start
  // The run takes over the directory, so `dir` is empty from here on and the file is read back
  // through `run`.
  harness::ProgramRun run = harness::run_program_in(std::move(dir), headings::headings_main,
                                                    edit().enter().line("3").line("4"));
  // The saving screen stays up with the report below it, waiting for a key that the script does
  // not have.
  for (int r : {1, 2, 4, 6}) EXPECT_EQ(run.line(r), "");
  EXPECT_EQ(run.line(3), "    Please wait");
  EXPECT_EQ(run.line(5), "    Saving file to disk");
  EXPECT_EQ(run.line(7), "    BEAM.DAT could not be written: the file is kept as it was.");
  EXPECT_EQ(run.line(8), "    Hit a key");
  EXPECT_EQ(run.file("BEAM.DAT"), beam_dat(kFive));
}

}  // namespace
