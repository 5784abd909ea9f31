// The aids inside the whole logger: a retrieved log, then the beam box
// drawn by the logging screen and gone after the next Enter, and a note on
// the band line.
#include <gtest/gtest.h>

#include "harness/program_run.h"
#include "kestrel.h"

namespace {

const harness::Files kFiles = {
    {"JUNE93.LOG",
     harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                            "144", "FN201810 2 - 144", "QA3XYZ"})},
    {"NAME.DAT", harness::quoted_lines({"QA3XYZ", "", "", "", "FN31", "", "CT"})},
    {"BEAM.DAT", harness::quoted_lines({"Q1AW", "45", "QA3XYZ", "123"})},
};

// Printer off, station data kept, the log retrieved in real time.
con::Script retrieve() {
  return con::Script{}.enter().enter().line("june93").type("1").type("2");
}

TEST(KestrelAids, BeamBoxUntilTheNextEnter) {
  harness::ProgramRun shown =
      harness::run_program(kestrel::kestrel_main, kFiles, retrieve().line("bqa3xyz"));
  EXPECT_EQ(shown.text_at(17, 3, 34), "\xBA QA3XYZ\x60s beam heading is 123\xF8  \xBA")
      << shown.screen_dump();

  harness::ProgramRun gone =
      harness::run_program(kestrel::kestrel_main, kFiles, retrieve().line("bqa3xyz").enter());
  EXPECT_EQ(gone.text_at(17, 3, 34), std::string(34, ' ')) << gone.screen_dump();
}

TEST(KestrelAids, NoteOnTheBandLine) {
  harness::ProgramRun p =
      harness::run_program(kestrel::kestrel_main, kFiles, retrieve().line("n").line("144.210"));
  EXPECT_EQ(p.line(9), " Freq. band in use =  144 MHz     144.210") << p.screen_dump();
  EXPECT_EQ(p.cell(9, 34).bg, con::kRed);
  EXPECT_EQ(p.cell(9, 35).fg, con::kBrightWhite);
}

}  // namespace
