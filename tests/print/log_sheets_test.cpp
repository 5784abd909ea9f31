// The log sheets: the log line, the page headers and page breaks, the log in
// order of entry with its UTC days, and the start-up re-print offer.
#include <gtest/gtest.h>

#include "harness/logger_run.h"
#include "print/log_sheets.h"

namespace {

using kestrel::QsoRecord;

// A station the headers can show.
void station(kestrel::Run& run) {
  run.station.call = "Q2XYZ";
  run.station.grid = "FN31";
}

TEST(LogLine, PlacesBandTimeCallGridAndNewGridText) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}, [](kestrel::Run& run) {
    QsoRecord new_grid{"144", "FN201832 5 - 144", "Q1AW"};
    QsoRecord tenth{"1296", "FN20183210 - 1296", "QA9ZZZ/EN52"};
    QsoRecord plain{"50", "EM121900 ", "Q7Q"};
    kestrel::print_log_line(run, "144", new_grid, kestrel::log_new_grid_text(new_grid));
    kestrel::print_log_line(run, "1296  06/13", tenth, kestrel::log_new_grid_text(tenth));
    kestrel::print_log_line(run, "50", plain, kestrel::log_new_grid_text(plain));
  });
  EXPECT_EQ(r.program.printed(),
            "    144           1832           Q1AW            FN20         5 - 144   FN20\r\n"
            "    1296  06/13   1832           QA9ZZZ/EN52     FN20        10 - 1296  FN20\r\n"
            "    50            1900           Q7Q             EM12        \r\n");
}

TEST(LogPageHeader, ContinuationHeaderDuringLoggingHasNoPageTotal) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}, [](kestrel::Run& run) {
    harness::fill_log(run, {}, {});
    station(run);
    run.printout.page = 3;
    run.printout.utc_day = 2;
    run.printout.page_line = 57;
    kestrel::print_continuation_header(run);
  });
  EXPECT_EQ(r.program.printed(),
            std::string(51, ' ') + "LOG  Page 3 of     Pages\r\n"
            "\r\n"
            " 1993 June QSO Party            Q2XYZ       FN31\r\n"
            "\r\n"
            "    MHz.\r\n"
            "    Band          UTC Time       Stn Worked      Grid Rcvd      # New Grids\r\n"
            "          06/13\r\n");
  EXPECT_EQ(r.run->printout.page_line, 7);
}

}  // namespace
