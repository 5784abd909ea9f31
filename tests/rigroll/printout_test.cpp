// "3 - Printout": the date and call sign title, each record's four lines as
// stored, in file order, and the form feed; nothing on disk changes.
#include <gtest/gtest.h>

#include "rigroll_run.h"

namespace {

using namespace rigroll_test;

const std::string kName = harness::quoted_lines({"QA1AB", "Pat, QA1AB", "", "", "FN20", "", "ENY"});

TEST(EquipmentPrintout, PrintsEveryRecordInFileOrderAsStored) {
  // Entered out of band order, one with the bare labels.
  const std::string equip = equip_dat({{"432 MHz", "TX: IC-475H", "RX: IC-475H", "Ant: 2 x 11 el"},
                                       {"50 MHz", "TX: ", "RX: ", "Ant: "}});
  harness::ProgramRun run =
      run_rigroll({{"NAME.DAT", kName}, {"EQUIP.DAT", equip}}, past_banner().type("3"));
  EXPECT_EQ(run.printed(),
            "         June 1993  QA1AB EQUIPMENT LIST\r\n"
            "\r\n"
            "\r\n"
            "432 MHz\r\nTX: IC-475H\r\nRX: IC-475H\r\nAnt: 2 x 11 el\r\n\r\n"
            "50 MHz\r\nTX: \r\nRX: \r\nAnt: \r\n\r\n"
            "\f\r\n");
  // The menu is shown again; the files are as they were.
  EXPECT_EQ(run.line(2), "1 - Edit/check records");
  EXPECT_EQ(run.file("EQUIP.DAT"), equip);
  EXPECT_EQ(run.file("NAME.DAT"), kName);
}

TEST(EquipmentPrintout, EmptyTableAndNoCallSignPrintTheTitleAndTheFormFeed) {
  harness::ProgramRun run = harness::run_program(rigroll::rigroll_main, {}, past_banner().type("3"),
                                                 con::utc_epoch(1994, 1, 22, 23, 59, 0));
  EXPECT_EQ(run.printed(), "         Jan 1994   EQUIPMENT LIST\r\n\r\n\r\n\f\r\n");
}

}  // namespace
