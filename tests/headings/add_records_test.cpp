// "2 - Add Records": the record screen with its light-shade fields, the
// limits of 6 and 3 characters, upper-casing, each record on disk at once,
// the hundredth record, and a write that fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "headings_run.h"

namespace {

using namespace headings_test;

TEST(BeamAdd, RecordScreenMarksTheFieldsWithLightShade) {
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", beam_dat(numbered(4))}}, con::Script{}.type("2"));
  EXPECT_EQ(run.line(1), "");
  EXPECT_EQ(run.line(2), "Record number  5        Hit [ Enter ] to quit");
  for (int r : {3, 4, 5, 7}) EXPECT_EQ(run.line(r), "");
  EXPECT_EQ(run.line(6), "    Call Sign \xB0\xB0\xB0\xB0\xB0\xB0");
  EXPECT_EQ(run.line(8), "    Heading (deg) \xB0\xB0\xB0");
  EXPECT_EQ(run.screen().row, 6);
  EXPECT_EQ(run.screen().col, 15);
}

TEST(BeamAdd, EachRecordIsOnDiskUpperCasedBeforeTheNextIsAskedFor) {
  const std::string before = beam_dat({{"Q1AW", "270"}});
  harness::ProgramRun run = run_headings(
      {{"BEAM.DAT", before}}, con::Script{}.type("2").line("qa2xy").line("45").line("q3z").enter());
  // Stopped on the third record screen: the heading left empty is two quotes.
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(run.file("BEAM.DAT"), before + beam_dat({{"QA2XY", "45"}, {"Q3Z", ""}}));
  EXPECT_EQ(run.line(2), "Record number  4        Hit [ Enter ] to quit");
  EXPECT_EQ(run.screen().row, 6);
  EXPECT_TRUE(run.tones().empty());
}

TEST(BeamAdd, AnEmptyCallSignAddsNothing) {
  const std::string before = beam_dat(numbered(2));
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", before}}, con::Script{}.type("2").enter().type("2"));
  EXPECT_EQ(run.file("BEAM.DAT"), before);
  // The record number was given back.
  EXPECT_EQ(run.line(2), "Record number  3        Hit [ Enter ] to quit");
}

// Too long or holding a double quote: the editor beep and the field is
// read again at its place, shaded again with nothing of the refused text.
TEST(BeamAdd, LongFieldsAndDoubleQuotesAreReadAgainAfterTheEditorBeep) {
  con::Script script = con::Script{}.type("2").line("qa1abcd").line("q\"1");
  script.line("q1aw").line("2700").line("2\"").line("270").enter().type("5");
  harness::ProgramRun run = run_headings({}, script);
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.file("BEAM.DAT"), beam_dat({{"Q1AW", "270"}}));
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>(4, kEditorBeep));

  struct Case {
    con::Script keys;
    int row;
    std::string shown;
    int col;
  } cases[] = {
      {con::Script{}.type("2").line("k1rv/fn43").type("W1"), 6, "    Call Sign W1\xB0\xB0\xB0\xB0",
       17},
      {con::Script{}.type("2").line("q\"1").type("W1"), 6, "    Call Sign W1\xB0\xB0\xB0\xB0", 17},
      {con::Script{}.type("2").line("w1xx").line("1234").type("9"), 8,
       "    Heading (deg) 9\xB0\xB0", 20},
  };
  for (const Case& c : cases) {
    harness::ProgramRun refused = run_headings({}, c.keys);
    EXPECT_EQ(refused.line(c.row), c.shown);
    EXPECT_EQ(refused.screen().row, c.row);
    EXPECT_EQ(refused.screen().col, c.col);
  }
}

TEST(BeamAdd, TheHundredthRecordIsTheLast) {
  harness::ProgramRun last =
      run_headings({{"BEAM.DAT", beam_dat(numbered(99))}}, con::Script{}.type("2"));
  EXPECT_EQ(last.line(2), "Record number  100      Hit [ Enter ] to quit");
  EXPECT_EQ(last.line(4), "         Last record - 100 max.");
  EXPECT_EQ(last.line(6), "    Call Sign \xB0\xB0\xB0\xB0\xB0\xB0");

  harness::ProgramRun stored = run_headings({{"BEAM.DAT", beam_dat(numbered(99))}},
                                            con::Script{}.type("2").line("Q0ZZ").line("1"));
  EXPECT_EQ(stored.file("BEAM.DAT"), beam_dat(numbered(99)) + beam_dat({{"Q0ZZ", "1"}}));
  EXPECT_EQ(stored.line(2), "1 - Edit/check Records");

  harness::ProgramRun full =
      run_headings({{"BEAM.DAT", beam_dat(numbered(100))}}, con::Script{}.type("2"));
  EXPECT_EQ(full.line(2), "1 - Edit/check Records");
  EXPECT_TRUE(full.tones().empty());
}

// After a record without its heading an append would pair every later
// line wrongly: the first record added writes the file whole.
TEST(BeamAdd, AfterAnIncompleteRecordTheFileIsWrittenWhole) {
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", beam_dat({{"Q1AW", "270"}}) + "\"Q2XY\"\r\n"}},
                   con::Script{}.type(" 2").line("Q3ZZ").line("90").line("Q4AA").line("5").enter());
  EXPECT_EQ(run.file("BEAM.DAT"),
            beam_dat({{"Q1AW", "270"}, {"Q2XY", ""}, {"Q3ZZ", "90"}, {"Q4AA", "5"}}));
}

TEST(BeamAdd, ARecordThatCannotBeWrittenIsReportedAndNotKept) {
  auto blocked = [] {
    auto dir = std::make_unique<harness::TempDir>();
    std::filesystem::create_directory(dir->path() + "/BEAM.DAT");
    return dir;
  };
  const con::Script add = con::Script{}.type(" 2").line("Q1AW").line("270");
  harness::ProgramRun failed = harness::run_program_in(blocked(), headings::headings_main, add);
  EXPECT_EQ(failed.line(9), "    BEAM.DAT could not be written: this record is not saved.");
  EXPECT_EQ(failed.line(10), "    Hit a key");
  EXPECT_EQ(failed.tones(), std::vector<con::ToneRecord>{kEditorBeep});

  con::Script then_print = add;
  harness::ProgramRun after =
      harness::run_program_in(blocked(), headings::headings_main, then_print.type(" 3"));
  EXPECT_NE(after.printed().find("Total =  0 "), std::string::npos);
  EXPECT_EQ(after.line(2), "1 - Edit/check Records");
}

}  // namespace
