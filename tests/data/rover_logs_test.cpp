// Forming the base name of a rover's next grid log, finding its grid logs,
// and its moves file.
#include "data/rover_logs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/rover_moves.h"
#include "harness/program_run.h"

namespace {

TEST(RoverLogs, NamesFormedFromTheBaseName) {
  struct Case {
    const char* base;
    const char* station_grid;
    const char* moved_to_fn32;
    const char* operated_from;
  } cases[] = {
      {"R1FN31", "EM10", "R1FN32", "FN31"},      // the grid at the end is replaced
      {"FN31", "EM10", "FN32", "FN31"},          // a base name that is only the grid
      {"93JUNVHF", "FN31", "93JUFN32", "FN31"},  // no grid at the end: four characters kept
      {"R1", "FN31", "R1FN32", "FN31"},          // shorter than four characters
      {"ROVFN3X", "FN31", "ROVFFN32", "FN31"},   // FN3X is no grid
      {"W1ABCDFN", "FN31", "W1ABFN32", "FN31"},  // letters only at the end
      {"93JUNVHF", "fn31", "93JUFN32", "FN31"},  // a grid written in capitals
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(kestrel::moved_base_name(c.base, "FN32"), c.moved_to_fn32);
    EXPECT_EQ(kestrel::grid_operated_from(c.base, c.station_grid), c.operated_from);
  }
}

TEST(RoverLogs, GridLogsAreTheStemFollowedByAGrid) {
  harness::TempDir dir;
  for (const char* name : {"R1FN31.LOG", "R1FN32.LOG", "R1EM10.LOG", "R1FN3.LOG", "R1XFN31.LOG",
                           "R2FN31.LOG", "R1FN33.BAK", "R1.LOG"})
    dir.write(name, "x");
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const std::vector<std::string> rover = kestrel::rover_grid_logs("R1FN31");
  const std::vector<std::string> first_log = kestrel::rover_grid_logs("R1FN34");
  std::filesystem::current_path(here);
  EXPECT_EQ(rover, (std::vector<std::string>{"R1EM10", "R1FN31", "R1FN32"}));
  EXPECT_EQ(first_log, (std::vector<std::string>{"R1EM10", "R1FN31", "R1FN32", "R1FN34"}))
      << "the log in use is one of them before its file is written";
}

TEST(RoverLogs, MovesFileReadsBackWholeOrNotAtAll) {
  EXPECT_EQ(kestrel::moves_file_name("R1FN31"), "R1.MOV");
  EXPECT_EQ(kestrel::moves_file_name("93JUNVHF"), "93JU.MOV");
  EXPECT_EQ(kestrel::moves_file_name("FN31"), "ROVER.MOV");
  harness::TempDir dir;
  const std::string file = dir.path() + "/R1.MOV";
  ASSERT_TRUE(kestrel::read_moves(file));
  EXPECT_TRUE(kestrel::read_moves(file)->empty()) << "no file, no moves";
  ASSERT_TRUE(kestrel::append_move(file, {"06-12-1993", "2045", "FN31", "FN32", 0}));
  ASSERT_TRUE(kestrel::append_move(file, {"06-13-1993", "2000", "FN32", "FN31", 12}));
  EXPECT_EQ(dir.read("R1.MOV"),
            harness::quoted_lines({"06-12-1993", "2045", "FN31", "FN32", "0", "06-13-1993", "2000",
                                   "FN32", "FN31", "12"}));
  const auto moves = kestrel::read_moves(file);
  ASSERT_TRUE(moves);
  ASSERT_EQ(moves->size(), 2u);
  EXPECT_EQ((*moves)[1].date, "06-13-1993");
  EXPECT_EQ((*moves)[1].grid_arrived, "FN31");
  EXPECT_EQ((*moves)[1].qsos_before, 12);
  // The grid left is no part of the dating: an empty or odd one is kept.
  for (const char* left : {"", "fn31", "FN3"}) {
    dir.write("R1.MOV", harness::quoted_lines({"06-12-1993", "2045", left, "FN32", "0"}));
    const auto kept = kestrel::read_moves(file);
    ASSERT_TRUE(kept) << left;
    EXPECT_EQ((*kept)[0].grid_left, left);
  }
  for (const std::vector<std::string>& damaged : std::vector<std::vector<std::string>>{
           {"06-12-1993", "2045", "FN31", "FN32"},        // a move cut short
           {"1993-06-12", "2045", "FN31", "FN32", "0"},   // not the clock's date
           {"06-12-1993", "20:45", "FN31", "FN32", "0"},  // not hhmm
           {"06-12-1993", "2045", "FN31", "FN3", "0"},    // not a grid
           {"06-12-1993", "2045", "FN31", "FN32", "-1"},  // not a count
       }) {
    dir.write("R1.MOV", harness::quoted_lines(damaged));
    EXPECT_FALSE(kestrel::read_moves(file)) << damaged[0] << " " << damaged[1];
  }
}

}  // namespace
