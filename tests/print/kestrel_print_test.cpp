// The whole logger on the fixture contest log: retrieved with the printer in
// use and re-printed, then P, the check sheets and the exit.
#include <gtest/gtest.h>

#include "kestrel.h"
#include "print/print_fixture.h"
#include "print/print_lines.h"

namespace {

TEST(KestrelPrint, RetrievedLogReprintedThenCheckSheetsFromThePrintMenu) {
  auto dir = std::make_unique<harness::TempDir>();
  dir->write("CONTEST.LOG", print_fixture::read_golden("contest.LOG"));
  dir->write("NAME.DAT",
             harness::quoted_lines({"QA3ABC", "Pat Operator  QA3ABC", "12 Hilltop Road",
                                    "Ridgeville, PA 18000", "FN20", "Pt. Oaks Radio Club", "EPA"}));
  // Printer in use, station data kept, the log retrieved in real-time mode
  // and re-printed; then P, check sheets and exit.
  const con::Script keys = con::Script{}
                               .key("y")
                               .enter()
                               .line("contest")
                               .type("1")
                               .type("2")
                               .key("y")
                               .line("p")
                               .type("1")
                               .type("9");
  harness::ProgramRun p = harness::run_program_in(std::move(dir), kestrel::kestrel_main, keys);
  ASSERT_FALSE(p.script_ended) << p.screen_dump();
  EXPECT_EQ(p.status, 0);
  const std::string& printed = p.printed();
  const std::string check_sheets = print_fixture::read_golden("check_sheets.prn");
  ASSERT_GT(printed.size(), check_sheets.size());
  EXPECT_EQ(printed.substr(printed.size() - check_sheets.size()), check_sheets);
  const std::vector<std::string> lines = print_lines::lines_of(printed);
  const std::string page_line(51, ' ');
  EXPECT_EQ(lines[0], page_line + "LOG  Page 1 of     Pages");
  EXPECT_EQ(lines[58], page_line + "LOG  Page 2 of     Pages");
  EXPECT_EQ(lines[100], "\f") << "the end of the re-print";
  EXPECT_EQ(lines[101], page_line + "LOG  Page 3 of     Pages")
      << "logging goes on with a new page";
  EXPECT_EQ(lines[108], "\f") << "P ejects it";
  EXPECT_EQ(p.line(4), "") << "no exit message with the printer in use";
}

}  // namespace
