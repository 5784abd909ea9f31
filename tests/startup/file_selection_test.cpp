// Start-up up to the file menu: the banner, the directory screen, the
// file-name refusals, the clock check and the mode menu, the file menu and
// the LOG files it refuses.
#include <gtest/gtest.h>

#include "startup_scripts.h"

namespace {

using startup_test::place_of;
using startup_test::start;
using startup_test::to_file_menu;
using startup_test::to_file_name;

// Compared with the whole list of tones, so a missing beep and a second one both fail.
const std::vector<con::ToneRecord> kErrorBeep{{600, 5}};

// The script is empty, so the run stops at the printer question with the banner still on the
// screen.
TEST(Banner, BoxAndPrinterQuestionInWhiteOnBlue) {
  harness::LoggerRun r = start({}, con::Script{});
  const harness::ProgramRun& p = r.program;
  // Four blanks, a corner, 70 line characters, a corner and four blanks fill the 80 columns.
  EXPECT_EQ(p.row(6), "    \xC9" + con::repeat('\xCD', 70) + "\xBB    ");
  EXPECT_EQ(p.row(7), "    \xBA" + std::string(70, ' ') + "\xBA    ");
  EXPECT_EQ(p.text_at(8, 18, 39), "KESTREL.EXE    version 5.2    rev 09/92");
  EXPECT_EQ(p.text_at(12, 16, 50), "This program is used for all ARRL VHF/UHF Contests");
  EXPECT_EQ(p.text_at(14, 21, 40), "Printer being used  [ Y ]  or  [ Enter ]");
  EXPECT_EQ(p.row(16), "    \xC8" + con::repeat('\xCD', 70) + "\xBC    ");
  // One row inside the box and the first and last of the screen, to show that the colours cover
  // all of it.
  for (int row : {1, 8, 25}) {
    EXPECT_EQ(p.cell(row, 40).fg, 15);
    EXPECT_EQ(p.cell(row, 40).bg, 1);
  }
}

// NAME.DAT is in the directory as well, yet one file is counted, as only LOG files belong in the
// list.
TEST(DirectoryScreen, ListsLogFilesAndShowsThePrinterState) {
  for (bool printer : {false, true}) {
    con::Script keys = con::Script{}.key(printer ? "y" : "n").enter();
    harness::LoggerRun r = start({{"JUNE93.LOG", "x"}, {"NAME.DAT", ""}}, keys);
    const harness::ProgramRun& p = r.program;
    EXPECT_EQ(p.text_at(2, 1, 12), "JUNE93   LOG");
    EXPECT_EQ(p.line(3), "        1 File(s)");
    const std::string state = printer ? " Printer on line " : " Printer off line ";
    // line() drops blanks at the end of a row, so the last blank of the printer state is cut here
    // as well.
    EXPECT_EQ(p.line(4), "   If you are starting a new LOG, use a new filename." +
                             std::string(6, ' ') + state.substr(0, state.size() - 1));
    // The text before it is 53 characters and 6 blanks, so column 60 is the first cell of the
    // printer state, shown black on grey.
    EXPECT_EQ(p.cell(4, 60).bg, 7);
    EXPECT_EQ(p.cell(4, 60).fg, 0);
    EXPECT_EQ(p.line(5), "");
    EXPECT_EQ(p.line(6), "     The file extension .LOG is assumed and will be");
    EXPECT_EQ(p.line(7), "       added to what you enter for the filename.");
    EXPECT_EQ(p.line(10), "       Enter Disk Filename  ex: 92JANSS");
    EXPECT_EQ(p.cell(10, 8).bg, 1);
  }
}

// Each refused name: the error beep, its message at column 5 between empty
// lines, and the prompt again.
TEST(FileName, RefusedNamesAreAskedAgain) {
  const std::string kPath = "No path, blanks or  \\ / : * ? \" < > |  in a filename !";
  struct Case {
    std::string typed, message;
  };
  // The rows with two faults fix the order of the checks. "ABCDEFGHI.LOG" is too long but is told
  // about the extension, and "ABCDEFG/HI" is too long but is told about the path, so the dot is
  // looked for first, then the characters, then the length.
  for (const Case& c :
       {Case{"abc.log", "Do not enter a file extension !"},
        Case{"ABCDEFGHI", "Max of 8 characters"},
        Case{"ABCDEFGHI.LOG", "Do not enter a file extension !"},
        Case{"..", "Do not enter a file extension !"}, Case{"A/B", kPath},
        Case{"../../X", "Do not enter a file extension !"}, Case{"A\\B", kPath}, Case{"C:X", kPath},
        Case{"A B", kPath}, Case{"A\"B", kPath}, Case{"ABCDEFG/HI", kPath}, Case{"A\x82", kPath}}) {
    // Each name gets a fresh run that stops at the repeated prompt, so the rows below do not
    // depend on earlier refusals.
    harness::LoggerRun r = start({}, to_file_name().line(c.typed));
    const harness::ProgramRun& p = r.program;
    EXPECT_EQ(p.tones(), kErrorBeep) << c.typed;
    // No LOG file is listed here, which puts the prompt on row 9, one higher than after a listing
    // of one file.
    EXPECT_EQ(p.line(9), "       Enter Disk Filename  ex: 92JANSS   " + c.typed);
    EXPECT_EQ(p.line(10), "");
    EXPECT_EQ(p.line(11), "    " + c.message) << c.typed;
    EXPECT_EQ(p.line(12), "");
    EXPECT_EQ(p.line(13), "       Enter Disk Filename  ex: 92JANSS");
    // A refused name must not be left in the settings.
    EXPECT_FALSE(r.run->settings.log_file_name.size());
  }
}

// The two empty entries need not follow each other: the refused "a.b" between them does not start
// the count again.
TEST(FileName, SecondEmptyEntryEndsTheProgram) {
  harness::LoggerRun r = start({}, to_file_name().enter().line("a.b").enter().type("1"));
  const harness::ProgramRun& p = r.program;
  EXPECT_FALSE(p.script_ended);  // the "1" was never asked for
  EXPECT_EQ(p.status, 0);
  // place_of gives row and column as "row:column", or an empty string when the text is not on the
  // screen.
  EXPECT_EQ(place_of(p, " Hit [ Enter ] again to quit the program...."), "10:11");
  EXPECT_TRUE(r.run->settings.base_name.empty());
}

TEST(ModeScreen, BoxClockAndMenu) {
  // Idling 5.5 seconds moves the clock shown from 18:00:00 to 18:00:05. The x is no choice on the
  // menu and is ignored without a beep.
  harness::LoggerRun r = start({}, to_file_name().line("abc").idle(5.5).type("x"));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.row(3), "    \xC9" + con::repeat('\xCD', 70) + "\xBB    ");
  EXPECT_EQ(p.text_at(4, 14, 56), "You can use real time logging or enter the log after the");
  EXPECT_EQ(p.text_at(5, 16, 50), "contest to check for dupes and provide a printout.");
  EXPECT_EQ(p.row(6), "    \xC8" + con::repeat('\xCD', 70) + "\xBC    ");
  EXPECT_EQ(p.line(8), "    18:00:05       06-12-1993");  // the clock ran on while waiting
  EXPECT_EQ(p.line(10), "    Make sure your computer clock is set to UTC time and date.");
  EXPECT_EQ(p.line(12), "    Enter which one...");
  EXPECT_EQ(p.line(14), "    1 - Real time logging");
  EXPECT_EQ(p.line(15), "    2 - After the contest entry");
  EXPECT_EQ(p.line(16), "    3 - Change time/date, return to DOS");
  EXPECT_EQ(p.line(20), "");
  EXPECT_TRUE(p.tones().empty());
}

// The old year brings a beep and a warning but does not end the program: the 1 still chooses real
// time logging.
TEST(ModeScreen, ClockBefore1992IsWarnedAbout) {
  harness::LoggerRun r =
      start({}, to_file_name().line("abc").type("x1"), con::utc_epoch(1991, 3, 1, 12, 0, 0));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.tones(), kErrorBeep);
  EXPECT_EQ(r.run->settings.logging_mode,
            kestrel::LoggingMode::kRealTime);  // it goes on: the file menu is waiting
  EXPECT_TRUE(p.script_ended);
}

TEST(ModeScreen, WarningTextsAtRows20And21) {
  // No key follows the file name, so the warning is still on the screen to be read.
  harness::LoggerRun r =
      start({}, to_file_name().line("abc"), con::utc_epoch(1991, 3, 1, 12, 0, 0));
  EXPECT_EQ(r.program.line(20), "    Huh ?  The year is at least 1992 !");
  EXPECT_EQ(r.program.line(21), "       Set your computer clock....");
}

// The 0 and the 9 are not on the menu and are passed over, the 3 ends the program, and the last 1
// is never asked for. No log file exists yet, as the file menu was not reached.
TEST(ModeScreen, ChoiceThreeEndsThroughTheExitRoutine) {
  harness::LoggerRun r = start({}, to_file_name().line("abc").type("093").type("1"));
  const harness::ProgramRun& p = r.program;
  EXPECT_FALSE(p.script_ended);
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(place_of(p, "To print logs or other outputs, turn on the printer"), "4:5");
  EXPECT_FALSE(p.has_file("ABC.LOG"));
}

// The name is new, so item 2 shows a star and its key does nothing; x is ignored too, and 3
// cancels.
TEST(FileMenu, NewNameOffersItemOneAndIgnoresTwo) {
  harness::LoggerRun r = start({}, to_file_menu("abc").type("2x3"));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.line(2), "    Enter Which one");
  EXPECT_EQ(p.line(4), "    1 - Start Logging Program using file ABC.LOG");
  EXPECT_EQ(p.line(5), "    2 - *");
  EXPECT_EQ(p.line(6), "    3 - Cancel - start program again.");
  EXPECT_FALSE(p.script_ended);      // 3 ended the program
  EXPECT_EQ(p.file("ABC.LOG"), "");  // the empty file of the probe stays
}

TEST(FileMenu, ExistingLogOffersItemTwoAndIgnoresOne) {
  const std::string log = harness::quoted_lines(
      {"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW"});
  // Item 1 is starred for an existing log, so the 1 is ignored and the script runs out at the
  // menu.
  harness::LoggerRun r = start({{"OLD.LOG", log}}, to_file_menu("old").type("1"));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.line(4), "    1 - *");
  EXPECT_EQ(p.line(5), "    2 - Retrieve file OLD.LOG and run it again.");
  EXPECT_TRUE(p.script_ended);
  EXPECT_EQ(r.run->log.next_record, 1);  // nothing loaded
}

// A LOG file of fewer than 100 bytes is refused only when it is not whole
// records: a header alone (a log named and left, a rover's grid log before
// its first QSO there) is a log of 0 QSOs, and one left by a power cut after
// its first QSO is retrieved like any log.
TEST(FileMenu, ShortLogFilesAreDecidedByContent) {
  const std::string header = harness::quoted_lines({"1993 June QSO Party", "06/12", "2"});
  const std::string one_qso = header + harness::quoted_lines({"144", "FN311802 1 - 144", "Q1AW"});
  // Keeps the sample below the size from which content is no longer the question; a longer one
  // would not test the short-file rule.
  ASSERT_LT(one_qso.size(), 100u);
  // None of these is whole records of three fields: a header without its last five bytes, the
  // length of its quoted code and line end, a QSO with its band alone, and a single field.
  for (const std::string& no_log :
       {header.substr(0, header.size() - 5), header + "\"144\"\r\n", std::string("\"1993\"\r\n")}) {
    // No key is given, only time: the refusal ends the program by itself within the five seconds.
    harness::LoggerRun r = start({{"OLD.LOG", no_log}}, to_file_menu("old").idle(5));
    const harness::ProgramRun& p = r.program;
    EXPECT_FALSE(p.script_ended);
    EXPECT_EQ(p.tones(), kErrorBeep);
    EXPECT_EQ(p.line(1), "    You entered LOG filename: OLD.LOG");
    EXPECT_EQ(p.line(2), "");
    EXPECT_EQ(p.line(3), "    That LOG file that has 0 QSOs.");
    EXPECT_EQ(p.line(5), "    This occurs when you run the program and name a file, then");
    EXPECT_EQ(p.line(6), "    exit before you enter QSOs.");
    EXPECT_EQ(p.line(8), "    Delete this file in DOS.");
    // The refused file is left for the user to delete, with its bytes unchanged.
    EXPECT_EQ(p.file("OLD.LOG"), no_log);
  }
  struct Retrieved {
    std::string bytes;
    int qsos;
  };
  // The header alone loads as 0 QSOs with next_record at 2; with one QSO it is 3, and that QSO
  // counts in slot 2, the 144 band.
  for (const Retrieved& c : {Retrieved{header, 0}, Retrieved{one_qso, 1}}) {
    harness::LoggerRun r = start({{"OLD.LOG", c.bytes}}, to_file_menu("old").type("2"));
    EXPECT_EQ(r.run->log.next_record, 2 + c.qsos);
    EXPECT_EQ(r.run->log.qso_count[2], c.qsos);
    EXPECT_EQ(r.run->contest.title, "1993 June QSO Party");
    EXPECT_EQ(r.program.file("OLD.LOG"), c.bytes);
  }
}

}  // namespace
