// G and GG: choosing grid blocks, TILEGEN.INI, the block files and the list
// of grids still to work on the band in use.
#include "aids/grids_to_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>

#include "aids/aids_fixture.h"
#include "harness/logger_run.h"

namespace {

using aids_fixture::two_digits;
using harness::quoted_lines;
using kestrel::QsoRecord;

// FN.SQR has its grids bare, four to a line, while FM.SQR goes through quoted_lines, so the two
// together exercise both ways of writing a block file. TILEGEN.INI starts with EM, a block the
// tests type elsewhere only with its own EM.SQR, so a saved EM shows whether the old choice was
// replaced.
const harness::Files kBlocks = {{"FN.SQR", "FN20,FN21,FN22,FN23\r\n"},
                                {"FM.SQR", quoted_lines({"FM17", "FM18", "FM19"})},
                                {"TILEGEN.INI", quoted_lines({"EM"})}};

// Types the block names, then an empty line when fewer than four.
con::Script blocks(std::vector<std::string> names) {
  con::Script s;
  for (const std::string& name : names) s.line(name);
  // The count includes names the question refuses, so a script of four or more with refusals in it
  // must add its own enter(). After four accepted names a further Enter would be left over for the
  // key wait below the list.
  if (names.size() < 4) s.enter();
  return s;
}

// Runs G once on 144 with `log` already worked, then `then` in the same run. `then` is reached
// only if the first call returns, so the script must hold a key to leave the list. Without one the
// script ends at the key wait and the list stays on the screen to be examined.
harness::LoggerRun grids(const harness::Files& files, con::Script script,
                         const std::vector<QsoRecord>& log = {},
                         const std::function<void(kestrel::Run&)>& then = {}) {
  return harness::run_logger(files, std::move(script), [&](kestrel::Run& run) {
    harness::fill_log(run, {}, log);
    run.logging.band = "144";
    kestrel::grids_to_work(run, false);
    if (then) then(run);
  });
}

// The list starts on row 5, two below its title. Expected rows carry no blanks at the end, and an
// unused row compares equal to an empty string.
std::vector<std::string> grid_list_rows(const harness::LoggerRun& r, int rows) {
  std::vector<std::string> out;
  for (int row = 5; row < 5 + rows; ++row) out.push_back(r.program.line(row));
  return out;
}

// The row counts expected in these tests fit n / 7 + 1 in whole numbers: 3 grids take 1 row, 7 or
// 8 take 2, 107 take 16 and 174 take 25. Here the second row ends after three columns.
TEST(GridsToWork, FirstGAsksForBlocksAndSavesThem) {
  // Seven grids: two rows, the list running down each column.
  harness::LoggerRun r = grids(kBlocks, blocks({"fn", "FM"}));
  // The typed "fn" is saved in capitals, and the new choice replaces the EM that was there.
  EXPECT_EQ(r.program.file("TILEGEN.INI"), quoted_lines({"FN", "FM"}));
  EXPECT_EQ(r.program.line(3), "           Grids to work on 144 MHz    FN/FM");
  EXPECT_EQ(grid_list_rows(r, 3),
            (std::vector<std::string>{"    FN20      FN22      FM17      FM19",
                                      "    FN21      FN23      FM18", ""}));
  // The list ends on row 6; the two prompts follow three and five rows below it.
  EXPECT_EQ(r.program.text_at(9, 25, 11), " Hit a key ");
  EXPECT_EQ(r.program.cell(9, 25).bg, con::kWhite);
  EXPECT_EQ(r.program.text_at(11, 22, 17), " or Print Screen ");
  EXPECT_TRUE(r.run->aids.grid_blocks_chosen);
}

TEST(GridsToWork, EightGridsFillTwoRowsOfFourColumns) {
  harness::Files files = {{"FN.SQR", "FN20,FN21,FN22,FN23\r\nFN24,FN25,FN26,FN27\r\n"}};
  harness::LoggerRun r = grids(files, blocks({"FN"}));
  EXPECT_EQ(grid_list_rows(r, 2),
            (std::vector<std::string>{"    FN20      FN22      FN24      FN26",
                                      "    FN21      FN23      FN25      FN27"}));
}

// Four blocks end the question by themselves; of their 200 grids the first
// 174 are listed, the list scrolling up past the top of the screen.
TEST(GridsToWork, FourBlocksAndAtMost174Grids) {
  harness::Files files;
  for (std::string block : {"FN", "FM", "EN", "EM"}) {
    std::vector<std::string> grids;
    for (int i = 0; i < 50; ++i) grids.push_back(block + two_digits(i));
    files[block + ".SQR"] = quoted_lines(grids);
  }
  harness::LoggerRun r = grids(files, blocks({"FN", "FM", "EN", "EM"}));
  EXPECT_EQ(r.program.file("TILEGEN.INI"), quoted_lines({"FN", "FM", "EN", "EM"}));
  // 25 rows: the 24th ends with grid 174, the 25th has nothing in column 7.
  EXPECT_EQ(r.program.text_at(19, 65, 4), "EM23");
  // Row 25 of the list holds the last grid of each full column: 6 x 25 = 150, and the 24 left over
  // end on the row above. It stands on screen row 20 because the second prompt, five rows lower,
  // has pushed everything up until it fits on row 25.
  EXPECT_EQ(r.program.line(20), "    FN24      FN49      FM24      FM49      EN24      EN49");
  EXPECT_EQ(r.program.text_at(25, 22, 17), " or Print Screen ");
}

TEST(GridsToWork, AgainGoesStraightToTheListAndGGAsksAgain) {
  auto g_then = [](bool again) {
    return [again](kestrel::Run& run) { kestrel::grids_to_work(run, again); };
  };
  // The "x" leaves the first list. No keys remain for the second call, so reaching a list again
  // proves that it asked nothing.
  harness::LoggerRun repeat = grids(kBlocks, blocks({"FM"}).key("x"), {}, g_then(false));
  EXPECT_EQ(repeat.program.line(3), "           Grids to work on 144 MHz    FM");
  EXPECT_EQ(repeat.program.line(5), "    FM17      FM18      FM19");

  harness::LoggerRun asked = grids(kBlocks, blocks({"FM"}).key("x"), {}, g_then(true));
  EXPECT_NE(asked.program.screen_dump().find("You can use up to 4 Grid blocks"), std::string::npos);
  EXPECT_NE(asked.program.screen_dump().find("Enter block # 1 "), std::string::npos);
  // The first call had set the flag. It must be false again while the new question is still open,
  // so that a question broken off does not pass for a choice.
  EXPECT_FALSE(asked.run->aids.grid_blocks_chosen);
}

TEST(GridsToWork, AMissingBlockFileIsReportedAndCreated) {
  harness::LoggerRun shown =
      grids(kBlocks, blocks({"FK", "FM"}));  // the script ends while it is shown
  EXPECT_NE(shown.program.screen_dump().find("    File not found"), std::string::npos);

  // The idle time lets the message pass and the run go on to the list. FK.SQR is created empty, so
  // FK appears in the title but adds no grids.
  harness::LoggerRun r = grids(kBlocks, blocks({"FK", "FM"}).idle(2));
  EXPECT_TRUE(r.program.has_file("FK.SQR"));
  EXPECT_EQ(r.program.file("FK.SQR"), "");
  EXPECT_EQ(r.program.line(3), "           Grids to work on 144 MHz    FK/FM");
  EXPECT_EQ(r.program.line(5), "    FM17      FM18      FM19");
}

// A blanked grid leaves a gap and the others keep their places. Columns are ten wide from column
// 5, so the second FN20 stays at 15 and FN22 at 35.
TEST(GridsToWork, WorkedGridsOfTheBandAreBlankedOnce) {
  harness::Files files = {{"FN.SQR", quoted_lines({"FN20", "FN20", "FN21", "FN22", "FN23"})}};
  std::vector<QsoRecord> log = {{"144", "FN201800 1 - 144", "Q1AB"},
                                {"144", "FN201801 ", "Q2AB"},
                                {"144", "FN211802 2 - 144", "Q3AB"},
                                {"432", "FN221803 1 - 432", "Q4AB"}};
  harness::LoggerRun r = grids(files, blocks({"FN"}), log);
  // FN20 worked twice blanks one of its two places; FN22 is worked only on 432.
  EXPECT_EQ(r.program.line(5), "              FN20                FN22      FN23");
}

TEST(GridsToWork, MoreThanNinetyNineWorkedGridsAreAllBlanked) {
  std::vector<QsoRecord> log;
  std::vector<std::string> block;
  for (int i = 0; i < 107; ++i) {
    // Counts on from FA99 to FB00: i = 50 gives FA50 and i = 106 gives FB06, the two left unworked
    // below.
    std::string grid = std::string("F") + static_cast<char>('A' + i / 100) + two_digits(i % 100);
    block.push_back(grid);
    if (i != 50 && i != 106) log.push_back({"144", grid + "1800 ", "Q" + std::to_string(i) + "AB"});
  }
  harness::LoggerRun r = grids({{"FN.SQR", quoted_lines(block)}}, blocks({"FN"}), log);
  std::istringstream shown;
  for (const std::string& row : grid_list_rows(r, 16)) shown.str(shown.str() + row + " ");
  // Reading word by word skips the gaps of the 105 blanked grids, leaving just the names still
  // shown.
  std::vector<std::string> left{std::istream_iterator<std::string>(shown), {}};
  EXPECT_EQ(left, (std::vector<std::string>{"FA50", "FB06"}));
}

// Five names are refused, each with one tone, and "fm" is taken. Refusals must not use up the four
// places, or the question would end before "fm" is read.
TEST(GridsToWork, BlockNamesThatAreNotTwoLettersOrDigitsAreRefused) {
  harness::LoggerRun r = grids(kBlocks, blocks({"F", "FNX", "..", "/A", "F.", "fm"}).enter());
  EXPECT_EQ(r.program.tones(), std::vector<con::ToneRecord>(5, {700, 6}));
  EXPECT_EQ(r.program.file("TILEGEN.INI"), quoted_lines({"FM"}));
  EXPECT_FALSE(r.program.has_file("..SQR"));
  EXPECT_FALSE(r.program.has_file("F..SQR"));
}

TEST(GridsToWork, NoBlocksLeaveTheSavedChoiceAlone) {
  harness::LoggerRun r = grids(kBlocks, con::Script{}.enter());
  // The script holds a single Enter, so this also shows that no list or key wait follows an empty
  // answer.
  EXPECT_FALSE(r.program.script_ended);
  EXPECT_EQ(r.program.file("TILEGEN.INI"), quoted_lines({"EM"}));
  EXPECT_FALSE(r.run->aids.grid_blocks_chosen);
}

TEST(GridsToWork, ASettingsFileThatCannotBeWrittenIsReported) {
  harness::LoggerRun r = harness::run_logger({{"FM.SQR", quoted_lines({"FM17"})}}, blocks({"FM"}),
                                             [](kestrel::Run& run) {
                                               // A directory of that name makes opening the file
                                               // for writing fail. It has to exist before the first
                                               // call, which is why grids() is not used here.
                                               std::filesystem::create_directory("TILEGEN.INI");
                                               run.logging.band = "144";
                                               kestrel::grids_to_work(run, false);
                                             });
  EXPECT_NE(r.program.screen_dump().find("    TILEGEN.INI could not be written"),
            std::string::npos);
  // The choice counts as made only once it is saved.
  EXPECT_FALSE(r.run->aids.grid_blocks_chosen);
}

}  // namespace
