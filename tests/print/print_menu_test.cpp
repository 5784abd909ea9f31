// The print menu: entering it from P and PW, its screen with and without a
// printer, the keys it takes, the reset before every printout and the exit.
#include "print/print_menu.h"

#include <gtest/gtest.h>

#include "closing.h"
#include "print/print_fixture.h"
#include "print/print_lines.h"

namespace {

using print_lines::lines_of;

// The keys must include the exit if the test needs the program to finish; with none the run stops
// at the menu and leaves its screen to be read. Printer and call are set after fill, which would
// overwrite them, and the beam record is there so that a test can see the table emptied.
harness::LoggerRun print_menu(const std::string& keys, bool printer, bool form_feed,
                              const std::string& station_call = "QA3ABC") {
  return harness::run_logger({}, con::Script{}.type(keys), [&](kestrel::Run& run) {
    print_fixture::fill(run);
    run.settings.printer_in_use = printer;
    run.station.call = station_call;
    run.beams.records.push_back({"Q1AW", "45"});
    kestrel::run_print_menu(run, form_feed);
    kestrel::close_run(run);
  });
}

TEST(PrintMenu, OnlyPWithThePrinterInUseEjectsThePage) {
  struct Case {
    bool printer, form_feed;
    const char* printed;
  };
  // The form feed needs both the printer and the request; either one alone prints nothing.
  for (const Case& k : {Case{true, true, "\f\r\n"}, Case{true, false, ""}, Case{false, true, ""}}) {
    harness::LoggerRun r = print_menu("9", k.printer, k.form_feed);
    EXPECT_EQ(r.program.printed(), k.printed) << k.printer << k.form_feed;
    EXPECT_TRUE(r.run->beams.records.empty()) << "the beam table is not used after logging";
    EXPECT_EQ(kestrel::last_qso_record(r.run->log), 86) << "the menu works up to the last QSO";
  }
}

TEST(PrintMenu, WithAPrinterShowsTheTopOfFormBoxAndTheNineChoices) {
  harness::LoggerRun r = print_menu("", true, false);
  const harness::ProgramRun& p = r.program;
  // The bar is 52 wide: 50 characters of text and a blank on either side.
  EXPECT_EQ(p.line(2), "    \xC9" + std::string(52, '\xCD') + "\xBB");
  EXPECT_EQ(p.line(3), "    \xBA Check to see if the printer is set to top of form. \xBA");
  EXPECT_EQ(p.line(4), "    \xC8" + std::string(52, '\xCD') + "\xBC");
  EXPECT_EQ(p.line(6), "    1 - Print check sheets");
  EXPECT_EQ(p.line(9), "    4 - Print Log sheets in order of entry");
  EXPECT_EQ(p.line(13), "    8 - Print QSO rate");
  EXPECT_EQ(p.line(14), "    9 - Exit program");
  // Column 5 is the key itself, shown in reverse; the cell after it has the normal menu colours.
  EXPECT_EQ(print_fixture::colours_at(p, 14, 5), "0 on 7");
  EXPECT_EQ(print_fixture::colours_at(p, 14, 6), "15 on 1");
  EXPECT_EQ(p.line(16), "") << "no printer set-up line for this station";
  EXPECT_TRUE(p.tones().empty());
}

TEST(PrintMenu, WithoutAPrinterBeepsAtEveryDrawingAndTellsHowToPrintAtExit) {
  // The S is refused here just like the x: both lead to a new drawing with its beep, and neither
  // sends a byte to the printer.
  harness::LoggerRun r = print_menu("xS9", false, true);
  const harness::ProgramRun& p = r.program;
  ASSERT_FALSE(p.script_ended);
  EXPECT_EQ(p.tones(), (std::vector<con::ToneRecord>{{600, 5}, {600, 5}, {600, 5}}))
      << "drawn first, after x and after S";
  EXPECT_EQ(p.line(4), "    To print logs or other outputs, turn on the printer");
  EXPECT_EQ(p.line(5), "");
  EXPECT_EQ(p.line(6), "    and re-run the program.");
  EXPECT_EQ(p.printed(), "") << "S is no choice for this station";
}

TEST(PrintMenu, TheSetUpStationGetsThePrinterEscapeAndLeavesAtOnce) {
  // A small s is accepted too. The escape sequence goes out although the printer is marked as not
  // in use, and this station sees the menu from row 3 instead of the advice to turn the printer
  // on.
  harness::LoggerRun r = print_menu("s'", false, false, "QA3XYZ");
  const harness::ProgramRun& p = r.program;
  ASSERT_FALSE(p.script_ended);
  EXPECT_EQ(p.printed(), "\x1bN\r\n");
  EXPECT_EQ(p.line(3), "    1 - Print check sheets") << "the menu stays on the screen at exit";
  EXPECT_EQ(p.line(13), "    S - Set Printer @ 10 CPI");
}

TEST(PrintMenu, TheApostropheEndsTheProgramLikeNine) {
  harness::LoggerRun r = print_menu("'", true, false);
  EXPECT_FALSE(r.program.script_ended);
  EXPECT_EQ(r.program.line(6), "") << "the screen is cleared at exit";
}

TEST(PrintMenu, EveryPrintoutStartsFromAFreshPrintoutState) {
  // The first 4 leaves the page count at 2. Without a reset the second printout would not start at
  // page 1 again, and the count of first pages would be 1.
  harness::LoggerRun r = print_menu("449", true, false);
  const std::vector<std::string> lines = lines_of(r.program.printed());
  const std::string first_page(51, ' ');
  EXPECT_EQ(std::count(lines.begin(), lines.end(), first_page + "LOG  Page 1 of 2 Pages"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "          01/16"), 4)
      << "both printouts begin both pages on the start date";
}

}  // namespace
