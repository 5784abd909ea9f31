// The whole logger from its first start to three QSOs logged in real time:
// a new grid, a station worked before on another band, and a duplicate.
#include <gtest/gtest.h>

#include "harness/kestrel_keys.h"
#include "harness/program_run.h"
#include "kestrel.h"

namespace {

TEST(KestrelLogging, NewLogInRealTimeWithThreeQsos) {
  con::Script keys = harness::first_start_keys();
  keys.line("144").line("q1aw").line("fn20").line("y");
  keys.line("432").line("q1aw").line("y");
  keys.line("q1aw");
  harness::ProgramRun p = harness::run_program(kestrel::kestrel_main, {}, keys);
  EXPECT_EQ(p.file("JUNE93.LOG"),
            harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN201800 1 - 144",
                                   "Q1AW", "432", "FN201800 1 - 432", "Q1AW"}));
  EXPECT_EQ(p.line(1),
            "   KESTREL  v5.2                                      Score so far =       6")
      << p.screen_dump();
  EXPECT_EQ(p.line(3), std::string(52, ' ') + "432   QSOs = 1");
  EXPECT_EQ(p.line(4), std::string(52, ' ') + "432  Grids = 1");
  EXPECT_EQ(p.line(5), "     2        432      Q1AW          FN20           Total QSOs = 2");
  EXPECT_EQ(p.line(14), "Duplicate Call for 432 MHz at 1800");
}

}  // namespace
