// Forming the base name of a rover's next grid log and finding its grid logs.
#include "data/rover_logs.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
