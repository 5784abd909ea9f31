// GRIDBLOCKS: the block files of fields, the arguments it refuses, and the
// logger's G listing what it wrote.
#include <gtest/gtest.h>

#include <filesystem>

#include "aids/grids_to_work.h"
#include "blocks.h"
#include "harness/logger_run.h"

namespace {

// The directory travels with the status and texts, so a test can still read the command's files
// after the run has returned.
struct BlocksRun {
  int status = 0;
  std::string out, err;
  std::unique_ptr<harness::TempDir> dir;
};

BlocksRun run_gridblocks(const harness::Files& files, const std::vector<std::string>& args) {
  BlocksRun r{0, "", "", std::make_unique<harness::TempDir>()};
  for (const auto& [name, bytes] : files) r.dir->write(name, bytes);
  // The command gets no directory argument and works on names relative to the current one, so the
  // run steps into the fresh directory and back. The old path is saved because later tests share
  // the process's current directory.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(r.dir->path());
  r.status = gridblocks::gridblocks_main(args, r.out, r.err);
  std::filesystem::current_path(before);
  return r;
}

TEST(GridBlocks, EachFieldsHundredGridsInOrderAndTheBlocksFile) {
  // One field goes in as small letters, yet the file and printed names are in capitals, which pins
  // the folding of arguments.
  BlocksRun r = run_gridblocks({}, {"fn", "RR"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> fn = gridblocks::grids_of_field("FN");
  ASSERT_EQ(fn.size(), 100u);
  // With no grid left out of FN, the index equals the two digits, the last digit running fastest.
  EXPECT_EQ(fn[0], "FN00");
  EXPECT_EQ(fn[1], "FN01");
  EXPECT_EQ(fn[10], "FN10");
  EXPECT_EQ(fn[99], "FN99");
  EXPECT_EQ(r.dir->read("FN.SQR"), harness::quoted_lines(fn));
  const std::vector<std::string> rr = gridblocks::grids_of_field("RR");
  EXPECT_EQ(rr.size(), 99u);
  EXPECT_EQ(std::count(rr.begin(), rr.end(), "RR73"), 0) << "FT8's sign-off is no grid";
  EXPECT_EQ(r.dir->read("TILEGEN.INI"), "\"FN\"\r\n\"RR\"\r\n");
  EXPECT_EQ(r.out,
            "FN.SQR: 100 grids, FN00 to FN99\n"
            "RR.SQR: 99 grids, RR00 to RR99\n"
            "TILEGEN.INI: the blocks FN/RR\n");
}

TEST(GridBlocks, RefusalsWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {{}, 2, "gridblocks: name 1 to 4 fields, such as FN FM (see --help)\n"},
      {{"FS"}, 2, "gridblocks: FS is no field: two letters A to R, such as FN (see --help)\n"},
      {{"F"}, 2, "gridblocks: F is no field: two letters A to R, such as FN (see --help)\n"},
      {{"FN31"}, 2, "gridblocks: FN31 is no field: two letters A to R, such as FN (see --help)\n"},
      {{"FN", "fn"}, 2, "gridblocks: FN is named twice\n"},
      {{"FN", "FM", "EN", "EM", "DN"},
       2,
       "gridblocks: the grids-to-work command reads at most 4 blocks (see --help)\n"},
      {{"--colour", "FN"}, 2, "gridblocks: unknown option --colour (see --help)\n"},
      {{"FM", "FN"}, 1, "gridblocks: FN.SQR already exists (use --force to replace it)\n"},
  };
  // FN.SQR exists before each case, so the order of checks shows: FN with fn gives the repeat and
  // status 2, not the existing file and status 1. In the last case FM is free and comes first, yet
  // no FM.SQR may appear, so the targets must be checked before the first is written.
  for (const Case& c : cases) {
    BlocksRun r = run_gridblocks({{"FN.SQR", "\"FN31\"\r\n"}}, c.args);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.dir->read("FN.SQR"), "\"FN31\"\r\n") << c.err;
    EXPECT_FALSE(r.dir->exists("FM.SQR") || r.dir->exists("TILEGEN.INI")) << c.err;
  }
  BlocksRun forced = run_gridblocks({{"FN.SQR", "\"FN31\"\r\n"}}, {"--force", "FN"});
  EXPECT_EQ(forced.status, 0);
  EXPECT_EQ(forced.dir->read("FN.SQR"), harness::quoted_lines(gridblocks::grids_of_field("FN")));
  BlocksRun help = run_gridblocks({}, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, gridblocks::help_text());
}

// The files as the command finds them: block FN chosen at G, its 100 grids
// in 15 rows of 7 columns, down each column, FN15 worked on the band
// blanked.
TEST(GridBlocks, TheLoggersListShowsTheBlock) {
  // The logger reads the very bytes the command wrote, so a format the two disagree on fails here.
  BlocksRun made = run_gridblocks({}, {"FN"});
  ASSERT_EQ(made.status, 0) << made.err;
  const harness::Files files{{"FN.SQR", made.dir->read("FN.SQR")},
                             {"TILEGEN.INI", made.dir->read("TILEGEN.INI")}};
  harness::LoggerRun r =
      harness::run_logger(files, con::Script{}.line("fn").enter(), [&](kestrel::Run& run) {
        harness::fill_log(run, {}, {{"144", "FN151800 1 - 144", "Q1AW"}});
        // fill_log leaves the logging band alone; it must match the band of FN15's QSO for that
        // grid to be blanked.
        run.logging.band = "144";
        kestrel::grids_to_work(run, false);
      });
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.line(3), "           Grids to work on 144 MHz    FN") << p.screen_dump();
  // Neighbours in a row are 15 apart; the gap after FN00 is FN15's place.
  EXPECT_EQ(p.line(5), "    FN00                FN30      FN45      FN60      FN75      FN90");
  EXPECT_EQ(p.line(6), "    FN01      FN16      FN31      FN46      FN61      FN76      FN91");
  // The last row has six grids, since the seventh column holds just FN90 to FN99 and ends after
  // ten rows.
  EXPECT_EQ(p.line(19), "    FN14      FN29      FN44      FN59      FN74      FN89");
  EXPECT_EQ(p.line(20), "");
}

}  // namespace
