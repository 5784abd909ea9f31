// RIGROLL's start: the data files made when missing, the banner, the menu,
// and EQUIP.DAT files the table cannot hold whole.
#include <gtest/gtest.h>

#include "rigroll_run.h"

namespace {

using namespace rigroll_test;

TEST(RigrollStart, FirstStartMakesBothFilesShowsTheBannerAndWaits) {
  harness::ProgramRun run = run_rigroll({}, con::Script{});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(run.file("NAME.DAT"), "");
  EXPECT_EQ(run.file("EQUIP.DAT"), "");
  const std::vector<std::string> banner = {
      "            RIGROLL.EXE ver 3.0",
      "",
      "    This program is used to create an equipment file, used by KESTREL",
      "                     and other logging programs.",
      "",
      "       The data is entered in order by frequency band, starting with 50.",
      "    The logging programs are set up for 11 bands, 50 thru 24000 MHz.",
      "",
      "",
      "                              Hit a key",
  };
  for (int r = 1; r <= 25; ++r) {
    std::string want = r >= 10 && r <= 19 ? banner[r - 10] : "";
    EXPECT_EQ(run.line(r), want) << "row " << r << "\n" << run.screen_dump();
  }
  for (int r = 1; r <= 25; ++r) {
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(run.cell(r, col).fg, con::kBrightWhite);
      ASSERT_EQ(run.cell(r, col).bg, con::kBlue);
    }
  }
}

TEST(RigrollStart, AKeyShowsTheMenuWhichIgnoresOtherKeysAndFourEnds) {
  const harness::Files files = {{"NAME.DAT", "\"QA1AB\"\r\n\"\"\r\n"},
                                {"EQUIP.DAT", equip_dat({rig_for("50")})}};
  harness::ProgramRun waiting =
      run_rigroll(files, past_banner().type("9x0").key(std::string("\0;", 2)));
  EXPECT_TRUE(waiting.script_ended);
  const char* menu[] = {
      "", "1 - Edit/check records", "2 - Add Bands", "3 - Printout", "4 - Exit program", ""};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(waiting.line(r), menu[r - 1]) << waiting.screen_dump();

  harness::ProgramRun ended = run_rigroll(files, past_banner().type("4"));
  EXPECT_FALSE(ended.script_ended);
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.file("EQUIP.DAT"), equip_dat({rig_for("50")}));
  EXPECT_EQ(ended.file("NAME.DAT"), files.at("NAME.DAT"));
}

// A file the table cannot hold whole is read as far as it goes, the banner
// says so, and the file is left alone until something is changed.
TEST(RigrollStart, OverlongAndIncompleteFilesLoadAsFarAsTheTableGoes) {
  std::vector<Rig> thirteen;
  for (int i = 1; i <= 13; ++i) thirteen.push_back(rig_for(std::to_string(i * 100)));
  const Rig partial = {"144 MHz", "TX: old", "RX: ", "Ant: "};
  struct Case {
    std::string bytes;
    std::string notice;
    std::vector<Rig> table;  // what the table holds
  } cases[] = {
      {equip_dat(thirteen), "EQUIP.DAT holds more than 12 bands: only the first 12 are used.",
       std::vector<Rig>(thirteen.begin(), thirteen.end() - 1)},
      {equip_dat({rig_for("50")}) + "\"144 MHz\"\r\n\"TX: old\"\r\n",
       "The last band in EQUIP.DAT is incomplete: its missing lines are empty.",
       {rig_for("50"), partial}},
  };
  for (const Case& k : cases) {
    harness::ProgramRun banner = run_rigroll({{"EQUIP.DAT", k.bytes}}, con::Script{});
    EXPECT_EQ(banner.line(21), "    " + k.notice) << banner.screen_dump();

    // Enter through every record: the last one the table holds, then the first again.
    con::Script browse = past_banner().type("1");
    for (size_t i = 1; i < k.table.size(); ++i) browse.enter();
    harness::ProgramRun last = run_rigroll({{"EQUIP.DAT", k.bytes}}, browse);
    EXPECT_EQ(shown_record(last), shown(k.table.back()));
    harness::ProgramRun wrapped = run_rigroll({{"EQUIP.DAT", k.bytes}}, browse.enter());
    EXPECT_EQ(wrapped.line(2), "    " + k.table.front().band);

    harness::ProgramRun left =
        run_rigroll({{"EQUIP.DAT", k.bytes}}, past_banner().type("1").line("6").type("4"));
    EXPECT_EQ(left.file("EQUIP.DAT"), k.bytes);
    // A change writes the table whole, and only the table.
    std::vector<Rig> changed = k.table;
    changed.front().tx = "TX: new";
    harness::ProgramRun saved =
        run_rigroll({{"EQUIP.DAT", k.bytes}},
                    past_banner().type("1").line("2").line("new").line("6").type("4"));
    EXPECT_EQ(saved.file("EQUIP.DAT"), equip_dat(changed));
  }
}

}  // namespace
