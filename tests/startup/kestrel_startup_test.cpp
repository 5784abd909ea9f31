// The whole program from its first screen to the hand-over to logging: the
// files a first start leaves behind, and a later start that retrieves them.
#include <gtest/gtest.h>

#include "harness/kestrel_keys.h"
#include "kestrel.h"
#include "startup_scripts.h"

namespace {

// Runs the whole program with scripted keys in a directory of its own, then compares the files
// left there byte for byte. The first test begins with no files; the second lays down a log and
// station data first and expects both back as they were.
TEST(KestrelStart, FirstStartInAnEmptyDirectoryLeavesDataFilesAndTheHeader) {
  con::Script keys = harness::first_start_keys();
  harness::ProgramRun p = harness::run_program(kestrel::kestrel_main, {}, keys);
  EXPECT_EQ(p.file("EQUIP.DAT"), "");
  EXPECT_EQ(p.file("BEAM.DAT"), "");
  // An item without a value still takes its quoted line, so the seven keep their places.
  EXPECT_EQ(p.file("NAME.DAT"),
            harness::quoted_lines({"QA3XYZ", "Pat Doe, QA3XYZ", "", "", "FN31", "", "CT"}));
  EXPECT_EQ(p.file("JUNE93.LOG"), "\"1993 June QSO Party\"\r\n\"06/12\"\r\n\"2\"\r\n");
}

TEST(KestrelStart, RetrievingALogNeverChangesIt) {
  const std::string log =
      harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                             "220", "FN311810 1 - 220", "Q2XY"});
  const std::string name_dat = harness::quoted_lines({"QA3XYZ", "", "", "", "FN31", "", "CT"});
  auto dir = std::make_unique<harness::TempDir>();
  dir->write("JUNE93.LOG", log);
  dir->write("NAME.DAT", name_dat);
  // Two Enters pass the printer and station screens, june93 names the file, 1 picks the logging
  // mode and 2 retrieves.
  harness::ProgramRun p = harness::run_program_in(std::move(dir), kestrel::kestrel_main,
                                                  startup_test::to_file_menu("june93").type("2"));
  EXPECT_EQ(p.file("JUNE93.LOG"), log);
  EXPECT_EQ(p.file("NAME.DAT"), name_dat);
  EXPECT_FALSE(p.has_file("JUNE93.BAK"));
}

}  // namespace
