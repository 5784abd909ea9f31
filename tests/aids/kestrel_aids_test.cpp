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

// Headings from the grids, from the station at FN31: Q1AW is in BEAM.DAT and
// in the log, Q2XX only in the log (last in EM12), Q9ZZ logged with a grid
// that is no locator.
harness::Files grid_files(const std::string& station_grid) {
  return {
      {"JUNE93.LOG",
       harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN421802 1 - 144",
                              "Q1AW", "144", "FN201810 2 - 144", "Q2XX", "432", "EM121815 1 - 432",
                              "Q2XX", "432", "ZZ991816 2 - 432", "Q9ZZ"})},
      {"NAME.DAT", harness::quoted_lines({"QA3XYZ", "", "", "", station_grid, "", "CT"})},
      {"BEAM.DAT", harness::quoted_lines({"Q1AW", "45"})},
  };
}

// Rows 16 to 18 of a box from column 3 whose row 17 holds `text`.
std::vector<std::string> box_rows(const std::string& text, int columns) {
  const std::string inside = text + std::string(columns - 2 - text.size(), ' ');
  return {"  \xC9" + std::string(columns - 2, '\xCD') + "\xBB", "  \xBA" + inside + "\xBA",
          "  \xC8" + std::string(columns - 2, '\xCD') + "\xBC"};
}

// The box of an answer from the grids: its text and one blank either side.
std::vector<std::string> grid_box(const std::string& text) {
  return box_rows(text, static_cast<int>(text.size()) + 3);
}

TEST(KestrelAids, HeadingAndDistanceFromTheGrids) {
  const std::string hint = "    NAME.DAT Grid Square is not a locator";
  struct Case {
    const char* station_grid;
    const char* entry;
    std::vector<std::string> rows;  // rows 16 to 18
  };
  const std::vector<std::string> nothing{"", "", ""};
  const Case cases[] = {
      // BEAM.DAT answers first, as it always has.
      {"FN31", "bq1aw", box_rows(" Q1AW\x60s beam heading is 45\xF8", 34)},
      // The grid of the station's last QSO.
      {"FN31", "bq2xx", grid_box(" Q2XX  EM12  253\xF8  2344 km  from grid")},
      // A locator typed after B, and one of 6 characters.
      {"FN31", "bem12", grid_box(" EM12  253\xF8  2344 km  from grid")},
      {"FN31", "bfn42hn", grid_box(" FN42HN  48\xF8  179 km  from grid")},
      {"FN31", "bfn31", grid_box(" FN31  0\xF8  0 km  from grid")},
      // A rover's CALL/GRID, and the widest box of all: a 10-character call.
      {"FN31", "bq7rv/fn01", grid_box(" Q7RV/FN01  FN01  272\xF8  500 km  from grid")},
      {"FN31", "bqa3xy/of86", grid_box(" QA3XY/OF86  OF86  312\xF8  18765 km  from grid")},
      // A station grid that is no locator: a hint where the answer would be.
      {"FN3", "bq2xx", {"", hint, ""}},
      {"", "bem12", {"", hint, ""}},
      // Nothing known of the station: nothing shown, with or without a
      // station grid. RR73 and FN3 are no grids; ZZ99 in the log is none.
      {"FN31", "bq5no", nothing},
      {"FN31", "brr73", nothing},
      {"FN31", "bfn3", nothing},
      {"FN31", "bq9zz", nothing},
      {"FN31", "bq7rv/rr73", nothing},
      {"FN3", "bq5no", nothing},
  };
  for (const Case& c : cases) {
    harness::ProgramRun p = harness::run_program(kestrel::kestrel_main, grid_files(c.station_grid),
                                                 retrieve().line(c.entry));
    for (int row = 16; row <= 18; ++row)
      EXPECT_EQ(p.line(row), c.rows[row - 16]) << c.entry << "\n" << p.screen_dump();
    if (!c.rows[1].empty()) {
      EXPECT_EQ(p.cell(17, 6).fg, con::kBrightWhite) << c.entry;
      EXPECT_EQ(p.cell(17, 6).bg, con::kBlue) << c.entry;
    }
    EXPECT_TRUE(p.tones().empty()) << c.entry;
  }
}

TEST(KestrelAids, TheWidestBoxFromTheGridsIsGoneAfterTheNextEnter) {
  for (const char* entry : {"bqa3xy/of86", "bfn31"}) {
    harness::ProgramRun p = harness::run_program(kestrel::kestrel_main, grid_files("FN31"),
                                                 retrieve().line(entry).enter());
    for (int row = 16; row <= 18; ++row)
      EXPECT_EQ(p.line(row), "") << entry << "\n" << p.screen_dump();
  }
}

TEST(KestrelAids, NoteOnTheBandLine) {
  harness::ProgramRun p =
      harness::run_program(kestrel::kestrel_main, kFiles, retrieve().line("n").line("144.210"));
  EXPECT_EQ(p.line(9), " Freq. band in use =  144 MHz     144.210") << p.screen_dump();
  EXPECT_EQ(p.cell(9, 34).bg, con::kRed);
  EXPECT_EQ(p.cell(9, 35).fg, con::kBrightWhite);
}

// The tenth entry after the start brings the command panel back, and with it the band
// line and the prompt move down onto rows 16 and 17, where the beam box is
// drawn: a lookup answered then must still show its call and heading, and
// the band in use.
TEST(KestrelAids, BeamBoxThatComesWithTheCommandPanelLeavesTheBandLineAndAnswerReadable) {
  con::Script keys = retrieve();
  for (int i = 0; i < 10; ++i) keys.line("bq1aw");
  harness::ProgramRun r = harness::run_program(kestrel::kestrel_main, kFiles, keys);
  const std::string screen = r.screen_dump();
  ASSERT_NE(screen.find("Enter [ ALARM#### ] to set alarm"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Q1AW\x60s beam heading is 45\xF8"), std::string::npos) << screen;
  EXPECT_NE(screen.find(" Freq. band in use = "), std::string::npos) << screen;
}

}  // namespace
