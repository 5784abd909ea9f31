// EQUIP.DAT as RIGROLL writes it is what the logger's equipment list reads:
// bands added and edited with the one, printed by the other.
#include <gtest/gtest.h>

#include "harness/logger_run.h"
#include "print/equipment_list.h"
#include "rigroll_run.h"

namespace {

using namespace rigroll_test;

TEST(EquipmentFileAcrossPrograms, TheLoggerPrintsTheBandsRigrollWrote) {
  // Out of band order, one band with the bare labels, one changed and a
  // record for a band the log does not use.
  con::Script keys = past_banner().type("2");
  keys.line("432").line("IC-475H").line("").line("2 x 11 el, \"H\" frame").line("2 x 11 el");
  keys.line("144").line("IC-275H").line("").line("17 el, 60 ft");
  keys.line("1296").line("").line("").line("");
  keys.line("50").line("").line("").line("");
  keys.enter().type("1").enter().line("3").line("R-7000").line("6").type("4");
  harness::ProgramRun rigroll_run = run_rigroll({}, keys);
  ASSERT_FALSE(rigroll_run.script_ended) << rigroll_run.screen_dump();
  const std::string equip = rigroll_run.file("EQUIP.DAT");

  harness::LoggerRun logger =
      harness::run_logger({{"EQUIP.DAT", equip}}, con::Script{}, [](kestrel::Run& run) {
        harness::fill_log(
            run, {}, {{"144", "FN201800 1 - 144", "Q1AW"}, {"432", "FN201805 1 - 432", "Q1AW"}});
        run.station.call = "QA1AB";
        kestrel::print_equipment_list(run);
      });
  EXPECT_EQ(logger.program.printed(),
            "\r\n\r\n"
            "         Equipment list      QA1AB\r\n"
            "\r\n\r\n"
            "144 MHz\r\nTX: IC-275H\r\nRX: R-7000\r\nAnt: 17 el, 60 ft\r\n\r\n"
            "432 MHz\r\nTX: IC-475H\r\nRX: \r\nAnt: 2 x 11 el\r\n\r\n"
            "\f\r\n");
  EXPECT_EQ(logger.program.file("EQUIP.DAT"), equip);
}

}  // namespace
