// RIGROLL on a real terminal: one band added and printed, as an operator
// would do it, and what EQUIP.DAT and the printer file hold afterwards.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

// "June 1993" for the clock's month and year now.
std::string printout_date() {
  const char* months[] = {"Jan",  "Feb", "March", "April", "May", "June",
                          "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};
  std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  return std::string(months[t.tm_mon]) + " " + std::to_string(t.tm_year + 1900);
}

void enter_line(TmuxRun& run, const std::string& text) {
  if (!text.empty()) run.type(text);
  run.keys({"Enter"});
}

TEST(RigrollTerminal, AddOneBandAndPrintIt) {
  TmuxRun run(
      RIGROLL_BIN,
      {{"NAME.DAT", "\"QA1AB\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"FN20\"\r\n\"\"\r\n\"ENY\"\r\n"}});
  ASSERT_TRUE(run.wait_for("Hit a key")) << run.screen();
  EXPECT_NE(run.screen().find("RIGROLL.EXE ver 3.0"), std::string::npos);
  EXPECT_EQ(run.file("EQUIP.DAT"), "");
  run.type(" ");
  ASSERT_TRUE(run.wait_for("4 - Exit program")) << run.screen();

  run.type("2");
  ASSERT_TRUE(run.wait_for("Enter Band (#####)")) << run.screen();
  enter_line(run, "144");
  ASSERT_TRUE(run.wait_for("Enter 144 MHz Transmitter")) << run.screen();
  enter_line(run, "IC-275H");
  ASSERT_TRUE(run.wait_for("Enter 144 MHz Receiver")) << run.screen();
  enter_line(run, "");
  ASSERT_TRUE(run.wait_for("Enter 144 MHz Antenna")) << run.screen();
  enter_line(run, "17 el, 60 ft");
  // The next pass shows the band on disk: it is in the file already.
  ASSERT_TRUE(run.wait_for("144 MHz on disk")) << run.screen();
  const std::string equip =
      "\"144 MHz\"\r\n\"TX: IC-275H\"\r\n\"RX: \"\r\n\"Ant: 17 el, 60 ft\"\r\n";
  EXPECT_EQ(run.file("EQUIP.DAT"), equip);
  EXPECT_NE(run.screen().find("Freq bands are: 144   222"), std::string::npos) << run.screen();

  enter_line(run, "");
  ASSERT_TRUE(run.wait_for("3 - Printout")) << run.screen();
  run.type("3");
  run.type("4");
  ASSERT_TRUE(run.wait_for("[exit 0, terminal sane]")) << run.screen(true);
  EXPECT_EQ(run.file("EQUIP.DAT"), equip);
  EXPECT_EQ(run.file("PRINTER.PRN"),
            "         " + printout_date() + "  QA1AB EQUIPMENT LIST\r\n\r\n\r\n" +
                "144 MHz\r\nTX: IC-275H\r\nRX: \r\nAnt: 17 el, 60 ft\r\n\r\n\f\r\n");
}

}  // namespace
