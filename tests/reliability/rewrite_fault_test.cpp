// Every full rewrite of a data file when the disk fills during the write or
// the temporary file cannot be made: the old file stays byte for byte as it
// was, no temporary file is left behind, and the operator is told, in the
// program's own words, that the save did not happen.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "aids/grids_to_work.h"
#include "harness/faults.h"
#include "harness/logger_run.h"
#include "headings.h"
#include "kestrel.h"
#include "rigroll.h"

namespace {

using harness::quoted_lines;

struct Rewrite {
  const char* file;
  std::string old_bytes;
  std::function<int(con::Console&)> program;
  con::Script script;  // makes a change and saves it
  const char* message;
};

int kestrel_grids_to_work(con::Console& c) {
  kestrel::Run run(c);
  run.logging.band = "144";
  kestrel::grids_to_work(run, true);
  return 0;
}

con::Script typed(std::initializer_list<const char*> lines, const char* first_keys = "") {
  con::Script s;
  s.type(first_keys);
  for (const char* line : lines) s.line(line);
  return s;
}

std::vector<Rewrite> rewrites() {
  con::Script station_change;
  station_change.enter().key("y").line("qz9zz");
  for (int prompt = 2; prompt <= 7; ++prompt) station_change.enter();
  return {
      {"NAME.DAT",
       quoted_lines({"QA3XYZ", "Pat Doe, QA3XYZ", "1 Main St", "Town, CT", "FN31", "", "CT"}),
       kestrel::kestrel_main, station_change, "NAME.DAT could not be written to disk"},
      {"BEAM.DAT", quoted_lines({"Q1AW", "45", "Q2XY", "90", "Q3ZZ", "135"}),
       headings::headings_main, typed({"", "3", "4"}, "1"),
       "BEAM.DAT could not be written: the file is kept as it was."},
      {"EQUIP.DAT",
       quoted_lines({"50 MHz", "TX: a", "RX: b", "Ant: c", "144 MHz", "TX: d", "RX: e", "Ant: f"}),
       rigroll::rigroll_main, typed({"5", "6"}, " 1"),
       "EQUIP.DAT could not be written: the file is kept as it was."},
      {"TILEGEN.INI", quoted_lines({"EM", "EN"}), kestrel_grids_to_work, typed({"fn", "fm", ""}),
       "TILEGEN.INI could not be written"},
  };
}

enum class Fault { kDiskFull, kTemporaryFileBlocked };

harness::ProgramRun save_under(const Rewrite& rewrite, Fault fault) {
  auto dir = std::make_unique<harness::TempDir>();
  dir->write(rewrite.file, rewrite.old_bytes);
  if (fault == Fault::kTemporaryFileBlocked) {
    std::filesystem::create_directory(dir->path() + "/" + rewrite.file + ".tmp");
  }
  // The disk fills a few bytes into the new file; files created empty
  // (the other data files, the grid block files) still fit.
  std::optional<harness::DiskFullAfter> full;
  if (fault == Fault::kDiskFull) full.emplace(4);
  return harness::run_program_in(std::move(dir), rewrite.program, rewrite.script);
}

TEST(RewriteFaults, AFailedRewriteKeepsTheOldFileAndSaysSo) {
  for (const Rewrite& rewrite : rewrites()) {
    for (Fault fault : {Fault::kDiskFull, Fault::kTemporaryFileBlocked}) {
      SCOPED_TRACE(std::string(rewrite.file) +
                   (fault == Fault::kDiskFull ? ", disk full" : ", blocked"));
      const harness::ProgramRun run = save_under(rewrite, fault);
      EXPECT_EQ(run.file(rewrite.file), rewrite.old_bytes);
      EXPECT_NE(run.screen_dump().find(rewrite.message), std::string::npos) << run.screen_dump();
      if (fault == Fault::kDiskFull) {
        EXPECT_FALSE(run.has_file(std::string(rewrite.file) + ".tmp"));
      }
    }
  }
}

// The same saves with room on the disk do rewrite the file: the faults
// above are what stopped them.
TEST(RewriteFaults, TheSameSavesWithRoomRewriteTheFile) {
  for (const Rewrite& rewrite : rewrites()) {
    SCOPED_TRACE(rewrite.file);
    const harness::ProgramRun run =
        harness::run_program(rewrite.program, {{rewrite.file, rewrite.old_bytes}}, rewrite.script);
    EXPECT_NE(run.file(rewrite.file), rewrite.old_bytes);
    EXPECT_EQ(run.screen_dump().find(rewrite.message), std::string::npos) << run.screen_dump();
  }
}

}  // namespace
