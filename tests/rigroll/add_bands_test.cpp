// "2 - Add Bands": the band screen, the stored lines with their labels, the
// refusals, and every record on disk before the next is asked for.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/faults.h"
#include "rigroll_run.h"

namespace {

using namespace rigroll_test;

const con::ToneRecord kEditorBeep{600, 6};

TEST(AddBands, BandScreenListsTheBandsToComeAndTheRecordsOnDisk) {
  harness::ProgramRun run = run_rigroll({{"EQUIP.DAT", equip_dat({rig_for("50"), rig_for("144")})}},
                                        past_banner().type("2"));
  const char* screen[] = {
      "",
      "",
      "Freq bands are: 222   432   903   1296   2304   3456   5760   10368   24000",
      "",
      "50 MHz on disk",
      "144 MHz on disk",
      "",
      "                Hit [ Enter ] to quit",
      "",
      "Enter Band (#####)",
  };
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(run.line(r), screen[r - 1]) << run.screen_dump();
  EXPECT_EQ(run.screen().row, 10);
  EXPECT_EQ(run.screen().col, 20);
}

TEST(AddBands, StoresTheBandWithMhzAndEmptyEntriesAsTheBareLabels) {
  con::Script script =
      past_banner().type("2").line("144").line("IC-275H").line("").line("17 el, 60 ft");
  script.line("10g").line("").line("").line("").enter().type("4");
  harness::ProgramRun run = run_rigroll({}, script);
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.file("EQUIP.DAT"),
            equip_dat({{"144 MHz", "TX: IC-275H", "RX: ", "Ant: 17 el, 60 ft"},
                       {"10G MHz", "TX: ", "RX: ", "Ant: "}}));
  EXPECT_TRUE(run.tones().empty());
}

TEST(AddBands, EachRecordIsOnDiskBeforeTheNextBandIsAskedFor) {
  harness::ProgramRun run =
      run_rigroll({}, past_banner().type("2").line("50").line("a").line("b").line("c"));
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(run.file("EQUIP.DAT"), equip_dat({{"50 MHz", "TX: a", "RX: b", "Ant: c"}}));
  // A band that would be cut at the screen's edge starts the next line.
  EXPECT_EQ(run.line(3),
            "Freq bands are: 144   222   432   903   1296   2304   3456   5760   10368");
  EXPECT_EQ(run.line(4), " 24000");
  EXPECT_EQ(run.line(6), "50 MHz on disk");
}

TEST(AddBands, AnEmptyBandAddsNothingAndReturnsToTheMenu) {
  harness::ProgramRun run =
      run_rigroll({{"EQUIP.DAT", equip_dat({rig_for("50")})}}, past_banner().type("2").enter());
  EXPECT_EQ(run.line(2), "1 - Edit/check records");
  EXPECT_EQ(run.file("EQUIP.DAT"), equip_dat({rig_for("50")}));
  // The record number was given back: the next pass offers 144 again.
  harness::ProgramRun again = run_rigroll({{"EQUIP.DAT", equip_dat({rig_for("50")})}},
                                          past_banner().type("2").enter().type("2"));
  EXPECT_EQ(again.line(3).substr(0, 20), "Freq bands are: 144 ");
}

TEST(AddBands, ALongBandGivesTheBandLengthMessageAboveTheBandScreen) {
  harness::ProgramRun run = run_rigroll({}, past_banner().type("2").line("144 MHz"));
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>{kEditorBeep});
  EXPECT_EQ(run.line(1), "    Just enter the band, MHz is added by the program.");
  EXPECT_EQ(run.line(2), "");
  EXPECT_EQ(run.line(3),
            "Freq bands are: 50   144   222   432   903   1296   2304   3456   5760   10368");
  EXPECT_EQ(run.line(7), "                Hit [ Enter ] to quit");
  EXPECT_EQ(run.line(9), "Enter Band (#####)");
  EXPECT_EQ(run.file("EQUIP.DAT"), "");
}

// The file cannot carry a double quote: it is refused in every entry, the
// band too, and asked for again.
TEST(AddBands, DoubleQuotesAreRefusedAndAskedForAgain) {
  con::Script script = past_banner().type("2").line("1\"4").line("144");
  script.line("IC \"275\"")
      .line("IC-275")
      .line("R\"")
      .line("")
      .line("\"")
      .line("yagi")
      .enter()
      .type("4");
  harness::ProgramRun run = run_rigroll({}, script);
  EXPECT_EQ(run.file("EQUIP.DAT"), equip_dat({{"144 MHz", "TX: IC-275", "RX: ", "Ant: yagi"}}));
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>(4, kEditorBeep));

  harness::ProgramRun refused =
      run_rigroll({}, past_banner().type("2").line("144").line("IC \"275\""));
  EXPECT_EQ(refused.line(10), "Enter 144 MHz Transmitter");
  EXPECT_EQ(refused.line(12), "    Do not use quotes");
  EXPECT_EQ(refused.line(13), "Enter 144 MHz Transmitter");
  EXPECT_EQ(refused.screen().row, 14);
  EXPECT_DOUBLE_EQ(refused.backend->now(), harness::default_clock() + 6.0 / 18.2 + 2.0);
}

TEST(AddBands, AFullTableRefusesAnotherBand) {
  std::vector<Rig> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back(rig_for(std::to_string(i)));
  harness::ProgramRun run =
      run_rigroll({{"EQUIP.DAT", equip_dat(twelve)}}, past_banner().type("2"));
  // The message is held for two seconds, then the menu is back.
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>{kEditorBeep});
  EXPECT_DOUBLE_EQ(run.backend->now(), harness::default_clock() + 6.0 / 18.2 + 2.0);
  EXPECT_EQ(run.line(2), "1 - Edit/check records");
  EXPECT_EQ(run.file("EQUIP.DAT"), equip_dat(twelve));
  // The twelfth band added is the last: the next pass is refused.
  twelve.pop_back();
  harness::ProgramRun last =
      run_rigroll({{"EQUIP.DAT", equip_dat(twelve)}},
                  past_banner().type("2").line("12").line("").line("").line("").type("4"));
  EXPECT_EQ(last.file("EQUIP.DAT"),
            equip_dat(twelve) + equip_dat({{"12 MHz", "TX: ", "RX: ", "Ant: "}}));
  EXPECT_EQ(last.tones(), std::vector<con::ToneRecord>{kEditorBeep});
}

// After an incomplete last record an append would shift every later line
// into the wrong record: the first band added writes the file whole.
TEST(AddBands, AfterAnIncompleteRecordTheFileIsWrittenWhole) {
  harness::ProgramRun run =
      run_rigroll({{"EQUIP.DAT", equip_dat({rig_for("50")}) + "\"144 MHz\"\r\n"}}, past_banner()
                                                                                       .type("2")
                                                                                       .line("222")
                                                                                       .line("a")
                                                                                       .line("b")
                                                                                       .line("c")
                                                                                       .line("432")
                                                                                       .line("d")
                                                                                       .line("e")
                                                                                       .line("f")
                                                                                       .enter()
                                                                                       .type("4"));
  EXPECT_EQ(run.file("EQUIP.DAT"), equip_dat({rig_for("50"),
                                              {"144 MHz", "TX: ", "RX: ", "Ant: "},
                                              {"222 MHz", "TX: a", "RX: b", "Ant: c"},
                                              {"432 MHz", "TX: d", "RX: e", "Ant: f"}}));
}

TEST(AddBands, ABandThatCannotBeWrittenIsReportedAndNotKept) {
  auto blocked_dir = [] {
    auto dir = std::make_unique<harness::TempDir>();
    std::filesystem::create_directory(dir->path() + "/EQUIP.DAT");  // no file can stand there
    return dir;
  };
  harness::ProgramRun banner =
      harness::run_program_in(blocked_dir(), rigroll::rigroll_main, con::Script{});
  EXPECT_EQ(banner.line(21), "    EQUIP.DAT cannot be written here: bands cannot be saved.");
  EXPECT_EQ(banner.line(22), "    EQUIP.DAT cannot be read: the table starts empty.");

  const con::Script add = past_banner().type("2").line("50").line("a").line("b").line("c");
  harness::ProgramRun failed = harness::run_program_in(blocked_dir(), rigroll::rigroll_main, add);
  EXPECT_EQ(failed.tones(), std::vector<con::ToneRecord>{kEditorBeep});
  EXPECT_EQ(failed.lines(15, 17),
            "c\n"
            "    EQUIP.DAT could not be written: this band is not saved.\n"
            "    Hit a key\n");
  // Back at the menu, the band is not in the table: 50 is to come again.
  con::Script again = add;
  harness::ProgramRun next =
      harness::run_program_in(blocked_dir(), rigroll::rigroll_main, again.type(" 2"));
  EXPECT_EQ(next.line(3).substr(0, 19), "Freq bands are: 50 ");
  EXPECT_EQ(next.line(5), "");
}

// The disk fills in the middle of a record: the record is taken off again,
// the file holds the bands it had, and the operator is told.
TEST(AddBands, ADiskThatFillsMidRecordLeavesTheFileWhole) {
  const std::string before = equip_dat({rig_for("50")});
  con::Script script =
      past_banner().type("2").line("144").line("IC-275H").line("").line("17 el, 60 ft");
  harness::ProgramRun run = [&] {
    harness::DiskFullAfter full(before.size() + 20);
    return run_rigroll({{"EQUIP.DAT", before}}, script);
  }();
  EXPECT_EQ(run.file("EQUIP.DAT"), before);
  EXPECT_EQ(run.line(17), "    EQUIP.DAT could not be written: this band is not saved.");
  EXPECT_EQ(run.tones(), std::vector<con::ToneRecord>{kEditorBeep});
}

}  // namespace
