// HEADINGS's start: the files made when missing, the banner held four
// seconds, the load screen, a damaged BEAM.DAT read as far as it goes and
// left alone, and the main menu with its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "headings_run.h"

namespace {

using namespace headings_test;

const char* const kMenu[] = {"",
                             "1 - Edit/check Records",
                             "2 - Add Records",
                             "3 - Printout",
                             "4 - Alpha sort Calls",
                             "5 - Exit program",
                             ""};

void expect_menu(const harness::ProgramRun& run) {
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(run.line(r), kMenu[r - 1]) << run.screen_dump();
}

TEST(HeadingsStart, FirstStartCreatesBothFilesAndReachesTheMenu) {
  harness::ProgramRun run = run_watched({}, con::Script{});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(run.file("BEAM.DAT"), "");
  EXPECT_EQ(run.file("NAME.DAT"), "");

  const con::Screen* banner = screen_with(run, 4, "            HEADINGS.EXE  ver 3.0");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(line_of(*banner, 7),
            "    Beam heading program for use with KESTREL and other logging programs.");
  const con::Screen* load = screen_with(run, 4, "    File being read from disk");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(line_of(*load, 2), "    Please wait");
  for (int r : {1, 3, 5}) EXPECT_EQ(line_of(*load, r), "");

  // The banner stays four seconds whatever is typed; the keys wait.
  EXPECT_DOUBLE_EQ(run.backend->now(), harness::default_clock() + 4);
  expect_menu(run);
  for (int r = 1; r <= con::kRows; ++r) {
    for (int col = 1; col <= con::kCols; ++col) {
      ASSERT_EQ(run.cell(r, col).fg, con::kBrightWhite);
      ASSERT_EQ(run.cell(r, col).bg, con::kBlue);
    }
  }
}

TEST(HeadingsStart, MenuIgnoresOtherKeysAndExitEndsAtOnce) {
  const std::string beam = beam_dat({{"Q1AW", "270"}});
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", beam}}, con::Script{}.type("0a6\r").type("5"));
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.status, 0);
  expect_menu(run);  // not cleared on the way out
  EXPECT_EQ(run.file("BEAM.DAT"), beam);
}

// A hand-edited or damaged BEAM.DAT: read as far as the table allows, the
// operator told, and the file left as it is until something is changed.
TEST(HeadingsStart, DamagedFileIsReadAsFarAsItGoesToldAndLeftAlone) {
  std::vector<Beam> many = numbered(101);
  struct Case {
    std::string bytes;
    std::string notices;  // rows 6 on
  } cases[] = {
      {beam_dat(many),
       "    BEAM.DAT holds more than 100 records: only the first 100 are used.\n"
       "    The whole file is kept as BEAM.BAK at the first save.\n"},
      {beam_dat({{"Q1AW", "270"}}) + "\"Q2XY\"\r\n",
       "    The last record in BEAM.DAT has no heading: it is taken as empty.\n"},
  };
  for (const Case& k : cases) {
    harness::ProgramRun run = run_headings({{"BEAM.DAT", k.bytes}}, con::Script{});
    EXPECT_EQ(run.line(2), "    Please wait");
    EXPECT_EQ(run.line(4), "    File being read from disk");
    const int lines = static_cast<int>(std::count(k.notices.begin(), k.notices.end(), '\n'));
    EXPECT_EQ(run.lines(6, 5 + lines), k.notices);
    EXPECT_EQ(run.line(7 + lines), "    Hit a key");

    harness::ProgramRun looked = run_headings(
        {{"BEAM.DAT", k.bytes}}, con::Script{}.type(" 3").type("1").enter().line("4").type("5"));
    EXPECT_FALSE(looked.script_ended);
    EXPECT_EQ(looked.file("BEAM.DAT"), k.bytes);
  }
  harness::ProgramRun run = run_headings({{"BEAM.DAT", beam_dat(many)}}, con::Script{}.type(" 3"));
  EXPECT_NE(run.printed().find("Total =  100 "), std::string::npos);
  EXPECT_NE(run.printed().find("Q1DV    100"), std::string::npos);
  EXPECT_EQ(run.printed().find("Q1DW"), std::string::npos);
}

// The items of a hand-edited line: both on one line, unquoted, spaced.
TEST(HeadingsStart, HandEditedLinesLoad) {
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", "Q1AW,270\r\n  \"Q2XY\" , \"45\"\r\n\"Q3ZZ\"\r\n\"\"\r\n"}},
                   con::Script{}.type("3"));
  // An empty heading is still tabbed to.
  EXPECT_NE(run.printed().find("\r\nQ1AW   270         Q2XY    45          Q3ZZ    \r\n"),
            std::string::npos)
      << run.printed();
}

TEST(HeadingsStart, StationCallSignIsTheFirstItemOfNameDat) {
  harness::ProgramRun run =
      run_headings({{"NAME.DAT", harness::quoted_lines({"QA1AB", "Pat", "", "", "FN20"})}},
                   con::Script{}.type("3"));
  EXPECT_EQ(run.printed().substr(0, 39), "         June 1993  QA1AB Beam Headings");
}

TEST(HeadingsStart, ABeamFileThatCannotBeMadeIsTold) {
  auto dir = std::make_unique<harness::TempDir>();
  std::filesystem::create_directory(dir->path() + "/BEAM.DAT");  // no file can stand there
  harness::ProgramRun run = harness::run_program_in(std::move(dir), headings::headings_main, {});
  EXPECT_EQ(run.line(6), "    BEAM.DAT cannot be created here: records cannot be saved.");
  EXPECT_EQ(run.line(7), "    BEAM.DAT cannot be read: the table starts empty.");
  EXPECT_EQ(run.line(9), "    Hit a key");
}

// The records past the hundredth are left out of the table, not lost: the
// first save that drops them from BEAM.DAT keeps the whole file as
// BEAM.BAK first.
TEST(HeadingsStart, TheFirstSaveKeepsTheRecordsPastTheHundredthInTheBackUp) {
  std::vector<Beam> many = numbered(101);
  std::swap(many[0], many[1]);  // out of key order: the sort moves a record
  harness::ProgramRun run =
      run_headings({{"BEAM.DAT", beam_dat(many)}}, con::Script{}.type(" 4").type("5"));
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.file("BEAM.BAK"), beam_dat(many));
  EXPECT_EQ(run.file("BEAM.DAT").find("\"Q1DW\""), std::string::npos)
      << "HEADINGS writes at most 100 records";
  EXPECT_NE(run.file("BEAM.DAT").find("\"Q1DV\"\r\n\"100\"\r\n"), std::string::npos);
}

}  // namespace
