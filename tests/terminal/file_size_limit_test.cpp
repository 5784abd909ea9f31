// The programs under a file-size limit (ulimit -f): a QSO whose append
// would pass it is refused with the disk error and the LOG file stays
// whole, where the limit's signal would have killed the logger half-way
// through the record.
#include <gtest/gtest.h>

#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

TEST(FileSizeLimit, AQsoPastTheLimitIsADiskErrorAndTheLogStaysWhole) {
  const std::string name_dat = harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"});
  const std::string log =
      harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                             "50", "CM971150 1 - 50", "K6RACE"});
  // Room for a few bytes of the next record only.
  std::vector<std::string> args{std::to_string(log.size() + 10), KESTREL_BIN};
  for (const std::string& arg : terminal::kestrel_args()) args.push_back(arg);
  TmuxRun run(FILE_SIZE_LIMITED_BIN, {{"T1.LOG", log}, {"NAME.DAT", name_dat}}, args);
  ASSERT_EQ(terminal::retrieve_for_real_time(run, "t1"), "");
  ASSERT_EQ(terminal::give_answers(run,
                                   {
                                       {"w9test", true, "Grid Square ="},
                                       {"fn99", true, "QSO complete  Y  or  [ Enter ]"},
                                       {"y", true, "Disk error: W9TEST NOT saved in T1.LOG"},
                                   }),
            "");
  EXPECT_EQ(run.file("T1.LOG"), log);
  EXPECT_EQ(run.screen().find("[exit"), std::string::npos) << run.screen();
  EXPECT_GT(run.program_pid(), 0) << "the logger goes on";
}

}  // namespace
