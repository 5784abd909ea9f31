// The beam-heading lookup in a real terminal: the logger retrieves a log,
// B with a call from BEAM.DAT shows the heading box, B with a locator the
// heading and distance from the grids, and the degree sign after the heading
// arrives on the terminal as the degree character.
#include <gtest/gtest.h>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

const harness::Files kFiles = {
    {"JUNE93.LOG",
     harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                            "144", "FN201810 2 - 144", "QA3XYZ"})},
    {"NAME.DAT", harness::quoted_lines({"QA3XYZ", "", "", "", "FN31", "", "CT"})},
    {"BEAM.DAT", harness::quoted_lines({"Q1AW", "45", "QA3XYZ", "123", "Q9ZZ", "310"})},
};

// Printer off, station data kept, JUNE93 retrieved in real time, then the
// entry typed at the call-sign prompt.
void retrieve_and_enter(TmuxRun& run, const std::string& entry) {
  ASSERT_EQ(terminal::retrieve_for_real_time(run, "june93"), "");
  run.type(entry);
  run.keys({"Enter"});
}

// Row 17 of the box: the side lines at column 3 and `right`, the text from
// column 5, and the degree sign in white on blue.
void expect_box_row(TmuxRun& run, const std::string& first, int degree_column, int right) {
  EXPECT_EQ(run.cell(17, 3).text, "\u2551");
  EXPECT_EQ(run.cell(17, 5).text, first);
  EXPECT_EQ(run.cell(17, degree_column).text, "\u00B0");
  EXPECT_EQ(run.cell(17, degree_column).fg, 15);
  EXPECT_EQ(run.cell(17, degree_column).bg, 1);
  EXPECT_EQ(run.cell(17, right).text, "\u2551");
}

TEST(KestrelBeam, LookupShowsTheHeadingBoxWithTheDegreeSign) {
  TmuxRun run(KESTREL_BIN, kFiles, terminal::kestrel_args());
  ASSERT_NO_FATAL_FAILURE(retrieve_and_enter(run, "bqa3xyz"));
  ASSERT_TRUE(run.wait_for("QA3XYZ`s beam heading is 123\u00B0")) << run.screen();

  std::string top = "  \u2554";
  for (int i = 0; i < 32; ++i) top += "\u2550";
  top += "\u2557";
  EXPECT_NE(run.screen().find(top), std::string::npos) << run.screen();
  // The degree sign stands right after the heading, at column 33.
  expect_box_row(run, "Q", 33, 36);
}

TEST(KestrelBeam, ALocatorGetsTheHeadingAndDistanceFromTheStationGrid) {
  TmuxRun run(KESTREL_BIN, kFiles, terminal::kestrel_args());
  ASSERT_NO_FATAL_FAILURE(retrieve_and_enter(run, "bfn42"));
  // From FN31 to FN42: 55 degrees, 199 km.
  ASSERT_TRUE(run.wait_for("FN42  55\u00B0  199 km  from grid")) << run.screen();
  // The box fits the answer: one blank either side of the text.
  expect_box_row(run, "F", 13, 34);
  EXPECT_EQ(run.cell(17, 33).text, " ");
  EXPECT_EQ(run.cell(16, 34).text, "\u2557");
}

}  // namespace
