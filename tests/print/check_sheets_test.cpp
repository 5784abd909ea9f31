// The check sheets: suffix keys, letter groups six calls a row, calls that
// belong to no letter, and the page break at 53 lines.
#include "kestsubs/check_sheets.h"

#include <gtest/gtest.h>

#include "closing.h"
#include "print/print_fixture.h"
#include "print/print_lines.h"
#include "print/print_menu.h"

namespace {

using kestrel::QsoRecord;
using print_lines::lines_of;
using print_lines::trimmed;

// The key starts after the first digit, or after the second when two stand together: QA12XY gives
// XY. A third digit stays, so QA123 gives 3. A call without digits is its own key.
TEST(SuffixKey, TakesTheLettersAfterTheCallAreaDigits) {
  const std::vector<std::pair<std::string, std::string>> cases{{"Q1AW", "AW"},
                                                               {"Q1ABC", "ABC"},
                                                               {"QC2ABC", "ABC"},
                                                               {"Q77C", "C"},
                                                               {"ABCD", "ABCD"},
                                                               {"QA12XY", "XY"},
                                                               {"QA3XYZ/FN01", "XYZ/FN01"},
                                                               {"QA123", "3"},
                                                               {"Q1", ""},
                                                               {"Q12", ""},
                                                               {"", ""}};
  for (const auto& [call, key] : cases) EXPECT_EQ(kestsubs::suffix_key(call), key) << call;
}

// Check sheets from the print menu (choice 1, then 9) for a small log.
std::string check_sheets_of(const std::vector<QsoRecord>& qsos, int extra_band_in_use = 0) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}.type("19"), [&](kestrel::Run& run) {
    print_fixture::fill(run, qsos);
    // Index 0 cannot be asked for, since 0 means no extra band. A band marked in use without a QSO
    // still gets a sheet, with a total of 0.
    if (extra_band_in_use) run.log.band_in_use[extra_band_in_use] = 1;
    kestrel::run_print_menu(run, false);
    kestrel::close_run(run);
  });
  // EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in a function
  // that returns a string.
  EXPECT_FALSE(r.program.script_ended);
  return r.program.printed();
}

QsoRecord on(const std::string& band, const std::string& call) {
  return {band, "FN201900 ", call};
}

TEST(CheckSheets, SixCallsFillOneRowAndCallsOfNoLetterAreLeftOut) {
  std::vector<QsoRecord> log;
  // QA123 has the key 3, so it falls under no letter: with the second Q1AA below, nine QSOs are
  // logged but the total is 8.
  for (const char* call : {"Q1AA", "QA123", "Q1AB", "Q2AC", "QA1AD", "Q1AE", "Q1AF", "Q9B"})
    log.push_back(on("144", call));
  log.push_back(on("144", "Q1AA"));  // a duplicate is printed and counted again
  const std::string title = " 1993 Jan. VHF Sweepstakes      QA3ABC      FN20\r\n\r\n";
  // Slots start at columns 1, 13, 25, 37, 49 and 61, counted from 0. A short row is still padded
  // to the last one: " Q1AA" takes 5 columns, leaving 56 blanks.
  const std::string blank_slots(61, ' ');  // the tabs up to the sixth slot
  EXPECT_EQ(check_sheets_of(log, 4),
            title +
                "     144 MHz.                 CHECK SHEET\r\n\r\n\r\n"
                "        -A-\r\n"
                " Q1AA        Q1AB        Q2AC        QA1AD       Q1AE        Q1AF\r\n"
                " Q1AA" +
                blank_slots.substr(5) +
                "\r\n"
                "        -B-\r\n"
                " Q9B" +
                blank_slots.substr(4) +
                "\r\n"
                "\r\n     Total = 8 \r\n\f\r\n" +
                title +
                "     432 MHz.                 CHECK SHEET\r\n\r\n\r\n"
                "\r\n     Total = 0 \r\n\f\r\n");
}

TEST(CheckSheets, ARowThatFillsThePageContinuesOnANewSheetWithoutRepeatingTheLetter) {
  std::vector<QsoRecord> log;
  for (int i = 0; i < 6 * 52 + 2; ++i) log.push_back(on("50", "Q1A" + std::to_string(i)));
  const std::vector<std::string> lines = lines_of(check_sheets_of(log));
  // Five heading lines, the letter, 51 rows and the form feed, then five heading lines, two rows,
  // a blank line with the total, and the last form feed: 68. ASSERT guards the indexing below.
  ASSERT_EQ(lines.size(), 5u + 1 + 51 + 1 + 5 + 2 + 2 + 1);
  EXPECT_EQ(lines[5], "        -A-");
  EXPECT_EQ(trimmed(lines[56]),
            " Q1A300      Q1A301      Q1A302      Q1A303      Q1A304      Q1A305");
  EXPECT_EQ(lines[57], "\f") << "the 51st row brings the page line to 53";
  EXPECT_EQ(lines[60], "     50 MHz. continued.       CHECK SHEET");
  EXPECT_EQ(trimmed(lines[63]),
            " Q1A306      Q1A307      Q1A308      Q1A309      Q1A310      Q1A311");
  // Of 314 calls, 306 filled the first sheet and six the row above, which leaves two.
  EXPECT_EQ(trimmed(lines[64]), " Q1A312      Q1A313");
  EXPECT_EQ(lines[66], "     Total = 314 ");
}

// The 13-letter call after its leading space ends at column 13, where the second slot starts, so
// Q1AZ keeps its column but moves down a line.
TEST(CheckSheets, ACallTooLongForItsSlotPushesTheNextSlotOntoTheNextLine) {
  const std::vector<std::string> lines =
      lines_of(check_sheets_of({on("144", "Q1ABCDEFGHIJK"), on("144", "Q1AZ")}));
  EXPECT_EQ(lines[6], " Q1ABCDEFGHIJK");
  EXPECT_EQ(trimmed(lines[7]), "             Q1AZ");
}

}  // namespace
