// KESTREL's first start in a real terminal: the banner box and the printer
// question, and after the answers the three data files and the LOG file
// with its header lines.
#include <gtest/gtest.h>

#include <ctime>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

// The header a new June log gets today: year and title, today's mm/dd, code.
std::string todays_june_header() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  char date[16];
  std::snprintf(date, sizeof date, "%02d/%02d", t.tm_mon + 1, t.tm_mday);
  return "\"" + std::to_string(t.tm_year + 1900) + " June QSO Party\"\r\n\"" + date +
         "\"\r\n\"2\"\r\n";
}

TEST(KestrelTerminal, FirstStartShowsTheBannerAndWritesTheNewLog) {
  TmuxRun run(KESTREL_BIN, {}, terminal::kestrel_args());
  ASSERT_TRUE(run.wait_for("Printer being used  [ Y ]  or  [ Enter ]")) << run.screen();
  const std::string banner = run.screen();
  EXPECT_NE(banner.find("    \u2554\u2550\u2550"), std::string::npos) << banner;
  EXPECT_NE(banner.find("\u2551            KESTREL.EXE    version 5.2    rev 09/92"),
            std::string::npos);
  EXPECT_NE(banner.find("\u2551          This program is used for all ARRL VHF/UHF Contests"),
            std::string::npos);
  EXPECT_EQ(run.cell(6, 5), (terminal::PaneCell{"\u2554", 15, 1, false}));
  EXPECT_EQ(run.cell(16, 76), (terminal::PaneCell{"\u255D", 15, 1, false}));

  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Do you want to change any of the above ?")) << run.screen();
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Enter Disk Filename  ex: 92JANSS")) << run.screen();
  EXPECT_NE(run.screen().find("Printer off line"), std::string::npos);
  run.type("june93");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("2 - After the contest entry")) << run.screen();
  run.type("1");
  ASSERT_TRUE(run.wait_for("1 - Start Logging Program using file JUNE93.LOG")) << run.screen();
  run.type("1");
  ASSERT_TRUE(run.wait_for("5 - Sprint Contest")) << run.screen();
  run.type("2");
  ASSERT_TRUE(run.wait_for("Band in MHz =")) << run.screen();  // logging has taken over

  for (const char* name : {"EQUIP.DAT", "BEAM.DAT", "NAME.DAT"})
    EXPECT_EQ(run.file(name), "") << name;
  EXPECT_EQ(run.file("JUNE93.LOG"), todays_june_header());
}

}  // namespace
