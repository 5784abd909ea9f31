// "3 - Printout": one page of four column pairs filled down each pair,
// headed by the date and the station call sign, the total, the notes for
// one station only, and the form feed; the table and files stay as they are.
#include <gtest/gtest.h>

#include "headings_run.h"

namespace {

using namespace headings_test;

const std::string kHeader =
    "\r\n"
    "Call   Heading     Call    Heading     Call    Heading     Call    Heading\r\n"
    "\r\n";

std::string name_dat(const std::string& call) {
  return harness::quoted_lines({call, "Pat", "", "", "FN20"});
}

harness::ProgramRun print_run(const std::vector<Beam>& records, const std::string& station,
                              double clock = harness::default_clock()) {
  return run_headings({{"BEAM.DAT", beam_dat(records)}, {"NAME.DAT", name_dat(station)}},
                      con::Script{}.type("3"), clock);
}

TEST(BeamPrintout, EmptyTablePrintsTheTitleTheHeaderOneBlankRowAndTheTotal) {
  harness::ProgramRun run = print_run({}, "QA1AB");
  EXPECT_EQ(run.printed(), "         June 1993  QA1AB Beam Headings List\r\n" + kHeader +
                               "\r\n\r\n    Total =  0 \r\n\f\r\n");
  // The menu is back; nothing on disk changed.
  EXPECT_EQ(run.line(2), "1 - Edit/check Records");
  EXPECT_EQ(run.file("BEAM.DAT"), "");
  EXPECT_EQ(run.file("NAME.DAT"), name_dat("QA1AB"));
}

// Eight records make three rows: the third pair holds records 7 and 8, the
// fourth nothing. An empty heading is still tabbed to; cells past N are not.
TEST(BeamPrintout, EightRecordsFillThreeRowsDownEachPair) {
  harness::ProgramRun run = print_run({{"Q1AW", "270"},
                                       {"QA2XY", "45"},
                                       {"Q3Z", ""},
                                       {"QB4ABC", "5"},
                                       {"Q5AA", "180"},
                                       {"Q6BB", "90"},
                                       {"Q7CC", "0"},
                                       {"Q8DD", "315"}},
                                      "");
  EXPECT_EQ(run.printed(), "         June 1993   Beam Headings List\r\n" + kHeader +
                               "Q1AW   270         QB4ABC  5           Q7CC    0\r\n"
                               "QA2XY  45          Q5AA    180         Q8DD    315\r\n"
                               "Q3Z                Q6BB    90\r\n"
                               "\r\n"
                               "    Total =  8 \r\n"
                               "\f\r\n");
}

TEST(BeamPrintout, AFullTableFillsTwentySixRows) {
  const std::vector<Beam> records = numbered(100);
  harness::ProgramRun run = print_run(records, "QA1AB", con::utc_epoch(1994, 3, 5, 12, 0, 0));
  const int columns[4][2] = {{1, 8}, {20, 28}, {40, 48}, {60, 68}};
  std::string rows;
  for (int p = 1; p <= 26; ++p) {
    std::string line;
    for (int k = 0; k < 4 && k * 26 + p <= 100; ++k) {
      const Beam& record = records[k * 26 + p - 1];
      line.resize(columns[k][0] - 1, ' ');
      line += record.first;
      line.resize(columns[k][1] - 1, ' ');
      line += record.second;
    }
    rows += line + "\r\n";
  }
  EXPECT_EQ(run.printed(), "         March 1994  QA1AB Beam Headings List\r\n" + kHeader + rows +
                               "\r\n    Total =  100 \r\n\f\r\n");
  EXPECT_EQ(rows.substr(0, rows.find("\r\n")),
            "Q1AA   1           Q1BA    27          Q1CA    53          Q1DA    79");
  EXPECT_NE(rows.find("\r\nQ1AZ   26          Q1BZ    52          Q1CZ    78\r\n"),
            std::string::npos);
}

// A call sign made longer through edit/check runs past the heading column:
// the rest of the row goes on the next printer line at that column.
TEST(BeamPrintout, ALongCallPushesTheRestOfItsRowOntoTheNextLine) {
  harness::ProgramRun run = print_run({{"QA1ABCDEF", "270"}, {"Q2XY", "45"}}, "QA1AB");
  EXPECT_EQ(run.printed().substr(run.printed().find(kHeader) + kHeader.size()),
            "QA1ABCDEF\r\n       270         Q2XY    45\r\n\r\n    Total =  2 \r\n\f\r\n");
}

TEST(BeamPrintout, NotesFollowTheTotalOnlyForTheBuiltInCallSign) {
  const std::string notes =
      "\r\n\r\n"
      "         144.100 = 28.096\r\n"
      "         222.100 = 28.080\r\n"
      "         903.100 = 28.125\r\n"
      "         1296.100 = 28.420\r\n"
      "         2304.100 = 28.523 @ 40 deg. F\r\n"
      "         2304.100 = 28.515 @ 100 deg. F\r\n"
      "         3456.100 = 144.046\r\n"
      "         Q3ZZ 903.083 MHz Beacon\r\n"
      "         Q3ZZ 1296.080 MHz Beacon\r\n"
      "         Q3ZZ 2304.037 MHz Beacon\r\n";
  harness::ProgramRun run = print_run({{"Q1AW", "270"}}, "QA3XYZ");
  EXPECT_EQ(run.printed(), "         June 1993  QA3XYZ Beam Headings List\r\n" + kHeader +
                               "Q1AW   270\r\n\r\n    Total =  1 \r\n" + notes + "\f\r\n");
  for (const char* other : {"qa3xyz", "QA3XY", "QA3XYZ "}) {
    harness::ProgramRun plain = print_run({{"Q1AW", "270"}}, other);
    EXPECT_EQ(plain.printed().find("144.100"), std::string::npos) << other;
  }
}

}  // namespace
