// HEADINGS on a real terminal: two records added, sorted and printed, as an
// operator would do it, and what BEAM.DAT and the printer file hold after.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "console.h"
#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

// The printout's date line for the clock's month and year now.
std::string printout_date() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  return con::month_name(t.tm_mon + 1) + " " + std::to_string(t.tm_year + 1900);
}

void enter_line(TmuxRun& run, const std::string& text) {
  run.type(text);
  run.keys({"Enter"});
}

TEST(HeadingsTerminal, AddTwoRecordsSortAndPrint) {
  TmuxRun run(HEADINGS_BIN, {{"NAME.DAT", "\"QA1AB\"\r\n\"Pat\"\r\n"}});
  ASSERT_TRUE(run.wait_for("HEADINGS.EXE  ver 3.0")) << run.screen();
  ASSERT_TRUE(run.wait_for("5 - Exit program")) << run.screen();
  EXPECT_EQ(run.file("BEAM.DAT"), "");

  run.type("2");
  ASSERT_TRUE(run.wait_for("Record number  1")) << run.screen();
  EXPECT_NE(run.screen().find("Call Sign ░░░░░░"), std::string::npos) << run.screen();
  enter_line(run, "q2xy");
  enter_line(run, "270");
  ASSERT_TRUE(run.wait_for("Record number  2")) << run.screen();
  // Each record is on disk before the next is asked for.
  EXPECT_EQ(run.file("BEAM.DAT"), "\"Q2XY\"\r\n\"270\"\r\n");
  enter_line(run, "qa1ab");
  enter_line(run, "45");
  ASSERT_TRUE(run.wait_for("Record number  3")) << run.screen();
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("4 - Alpha sort Calls")) << run.screen();

  run.type("4");
  run.type("3");
  run.type("5");
  ASSERT_TRUE(run.wait_for("[exit 0, terminal sane]")) << run.screen(true);
  EXPECT_EQ(run.file("BEAM.DAT"), "\"QA1AB\"\r\n\"45\"\r\n\"Q2XY\"\r\n\"270\"\r\n");
  EXPECT_EQ(run.file("PRINTER.PRN"),
            "         " + printout_date() + "  QA1AB Beam Headings List\r\n\r\n" +
                "Call   Heading     Call    Heading     Call    Heading     Call    Heading\r\n" +
                "\r\nQA1AB  45          Q2XY    270\r\n\r\n    Total =  2 \r\n\f\r\n");
}

}  // namespace
