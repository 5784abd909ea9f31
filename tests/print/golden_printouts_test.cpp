// Every printout of the print menu on the fixture contest log, compared
// byte for byte with its reviewed expected printout under tests/golden/.
// KESTREL_UPDATE_GOLDEN=1 rewrites the expected files from the program
// (review the difference before committing it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "closing.h"
#include "print/print_fixture.h"
#include "print/print_menu.h"

namespace {

struct GoldenCase {
  const char* name;     // expected printout under tests/golden/
  const char* keys;     // typed at the print menu, which then exits with 9
  bool equipment_file;  // EQUIP.DAT of tests/golden/ in the run directory
};

class GoldenPrintout : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPrintout, MatchesTheReviewedPrintout) {
  const GoldenCase& g = GetParam();
  harness::Files files;
  if (g.equipment_file) files["EQUIP.DAT"] = print_fixture::read_golden("EQUIP.DAT");
  harness::LoggerRun r =
      harness::run_logger(files, con::Script{}.type(g.keys).type("9"), [](kestrel::Run& run) {
        print_fixture::fill(run);
        kestrel::run_print_menu(run, false);
        kestrel::close_run(run);
      });
  ASSERT_FALSE(r.program.script_ended) << r.program.screen_dump();
  if (std::getenv("KESTREL_UPDATE_GOLDEN")) {
    ASSERT_TRUE(con::rewrite_file(print_fixture::golden_path(g.name), r.program.printed()));
  }
  EXPECT_EQ(r.program.printed(), print_fixture::read_golden(g.name));
}

INSTANTIATE_TEST_SUITE_P(
    FixtureLog, GoldenPrintout,
    testing::Values(
        GoldenCase{"check_sheets.prn", "1", false}, GoldenCase{"summary_sheet.prn", "2", false},
        GoldenCase{"grid_sheets.prn", "3", false}, GoldenCase{"log_entry_order.prn", "4", false},
        // page numbers; start dates: the first four bands on the first day, 1296 on the 17th
        GoldenCase{"log_by_band.prn", "5y\r\r\r\r17\r", false},
        GoldenCase{"log_one_band.prn", "6144\r\r", false},
        GoldenCase{"equipment_list.prn", "7", true}, GoldenCase{"qso_rate.prn", "8", false}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
      std::string name = info.param.name;
      return name.substr(0, name.find('.'));
    });

}  // namespace
