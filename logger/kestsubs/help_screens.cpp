// The seven help screens of the command H: how to log, the files, the
// commands and the pitfalls. Enter leaves; any other key turns the page.
#include "kestsubs/help_screens.h"

#include <vector>

#include "data/log_names.h"

namespace kestsubs {
namespace {

// Builds fixed pages of positioned text and shows them one after another, reading a key after
// each. A page is plain data: one builder function per page fills in the text, the prompt and the
// height of the frame, and two of them add a line when the caller's flag asks for it.
// show_help_screens builds all pages first, then hands them in order to show, which paints one and
// returns the key, and that key decides between the next page and the return. Nothing is kept
// between calls except what is left on the console, so the flags and the base name are read afresh
// each time.
constexpr char kEnter = '\r';

// Row and column count from 1, as the frame's upper left corner at 1, 1 shows. The frame takes row
// 1 and column 1, so text starts at row 2 and column 2 at the earliest.
struct HelpLine {
  int row;
  int col;
  // Owned text rather than a pointer, because the commands screen joins one of its lines at run
  // time from the log's base name.
  std::string text;
};

// The builders fill this by position with nested braces, so the order of the members is part of
// their code: swapping members or adding one in the middle means changing each builder.
struct HelpScreen {
  std::vector<HelpLine> lines;
  // Kept apart from the lines because show prints it in the highlight colour. It usually stands
  // below the frame, for example on row 23 with the frame's bottom on 22.
  HelpLine prompt;
  int frame_bottom;  // the row of the frame's lower corners
};

// The spaces at both ends are printed in the highlight colour too, as a margin. Placed at column
// 21, these 37 characters end at column 57; the narrower prompt below has 35 and ends at 55.
const std::string kNextWide = " Hit a key for next   or   [ Enter ] ";
const std::string kNext = " Hit a key for next  or  [ Enter ] ";

HelpScreen logging_screen() {
  // The text stops at row 20 and the frame closes on row 22, which leaves row 21 for the WSJT-X
  // line that the overload adds.
  return {{{2, 34, "Help screens"},
           {4, 8, "This program is used to log and check dupes during or after a contest"},
           {5, 5, "and will print each QSO on the printer as it is entered. Check sheets,"},
           {6, 5, "LOG sheets, Grid sheets and summary sheets can be printed at the end"},
           {7, 5, "of the contest. Logging will be terminated when printout is selected."},
           {8, 5, "If you wish to return to logging, simply re-run the program."},
           {10, 8, "The log is saved on the disk after each contact is entered and"},
           {11, 5, "may be retrieved in the event of a power failure during the contest."},
           {12, 5, "The contest may be continued or a LOG may be loaded for printout purposes."},
           {14, 8, "Enter the Call Sign to check for dupe. Enter QA3XYZ/FN01 (for example)"},
           {15, 5, "for the same call sign in another grid square (rovers). To cancel a QSO,"},
           {16, 5, "hit [ Enter ] for the Grid. If the QSO is not completed after entering"},
           {17, 5, "the grid, then hit [ Enter ] to cancel."},
           {19, 8, "The score is updated after every 10 QSOs, after working a new grid or"},
           {20, 5, "after changing bands. Make sure your UTC clock is set exactly, for skeds."}},
          {23, 21, kNextWide},
          22};
}

// Once WSJT-X has been heard, the logging screen also tells its listing on
// its last free row.
HelpScreen logging_screen(bool wsjtx) {
  // A fresh copy each time, so the line added below does not show up on a later call made without
  // WSJT-X.
  HelpScreen screen = logging_screen();
  if (wsjtx)
    screen.lines.push_back(
        {21, 8, "Enter [ FT ] for WSJT-X's decodes of the band, and what each is worth."});
  return screen;
}

HelpScreen files_screen() {
  // Rows 2 to 21 are taken up to the frame on 22. A further line has to go into one of the blank
  // rows 4, 9 or 16, or the frame has to move down.
  return {{{2, 8, "The program is DIMensioned for a total of 9999 QSOs."},
           {3, 5, "This program uses the following files for printout purposes:"},
           {5, 5, "NAME.DAT - This personal data file is required for all printouts."},
           {6, 5, "BEAM.DAT - This is a data file for beam headings, optional use."},
           {7, 5, "EQUIP.DAT - This is a data file for your equipment, also optional use."},
           {8, 5, "XX.SQR - These are grid square files created by TILEGEN.EXE, optional."},
           {10, 8, "The logging program and it's associated files should be copied to"},
           {11, 5, "a hard disk system before running it in a contest. There may not be"},
           {12, 5, "enough space on a floppy disk to hold the addition of the data files"},
           {13, 5, "used during logging. For example: A LOG data file for 550 QSOs and"},
           {14, 5, "60 grids will take about 16K bytes of space. The back-up file takes"},
           {15, 5, "the same. The beam heading and equipment files also take space."},
           {17, 8, "Changes may be made to the disk file during the contest. Changes are"},
           {18, 5, "then saved to the disk. The software automatically checks for new"},
           {19, 5, "grids and lost grids due to these changes. If for some reason a disk"},
           {20, 5, "file error occurs, the data is a sequential file and can be repaired"},
           {21, 5, "with any plain text editor, nano for example. Keep each line quoted."}},
          {24, 21, kNextWide},
          22};
}

HelpScreen entries_screen() {
  // The short band entries told here are resolved in bands.cpp by an exact match with a band row's
  // short form, so a change to those forms needs a look at this text.
  return {{{2, 5, "All menu entries are made while in the logging mode. I found it"},
           {3, 8, "easier to remember letter keys than F keys."},
           {5, 5, "Enter new frequency in MHz to change bands. The first two digits of"},
           {6, 6, "the frequency will work also. Ex: enter 12 to change to 1296 MHz."},
           {8, 5, "Enter [ P ] to go to the print menu. Use this to quit logging."},
           {9, 5, "Enter [ PW ] to go to the print menu, without a form feed."},
           {11, 5, "Enter [ S ] for previous inputs. When changing bands, entering [ S ]"},
           {12, 6, "for the call sign will retrieve the last call sign and grid square."},
           {13, 6, "Entering [ S ] for the grid will retrieve the previous grid, and"},
           {14, 6, "entering [ S ] for time inputs will retrieve the previous time."},
           {16, 5, "Entering [ L ] for the call sign will retrieve the last call"},
           {17, 6, "entered on the keyboard. This feature is useful when you enter"},
           {18, 6, "a call sign on the wrong band, or cancel by mistake."},
           {20, 5, "Entering [ Q ] allows you to check your QSOs and grids per band, by"},
           {21, 15, "printing the summary on the screen."}},
          {24, 21, kNext},
          22};
}

// The commands screen has more lines than the others: it starts on row 2
// and its frame reaches one row lower, so that its prompt still fits.
HelpScreen commands_screen(const std::string& base_name) {
  // Text runs to row 22, the frame closes on 23 and the prompt takes 24. The back-up name comes
  // from the same helper library as the log's other names, so the screen follows the log in use.
  // In the beam heading line the \xF8 has to stay last in its literal: a hex escape swallows any
  // hex digits written right after it.
  return {{{2, 5, "Enter [ C ] to make changes to the LOG and data file. Use this to"},
           {3, 9, "save a back-up file also. You can make a back-up without"},
           {4, 9, "making changes to the LOG file. Hit [ C ] to make back-up,"},
           {5, 9,
            "then enter option 4. The back-up filename is " + kestrel::backup_file_name(base_name)},
           {7, 5, "Enter [ ALARM#### ] to set the alarm, as a sked reminder. Enter ALARM then"},
           {8, 5, "HourMin to set the alarm. Enter ALARM0 to cancel alarm(s). An audible alarm"},
           {9, 5, "occurs at the alarm time. [ Alarm sounded ] flashes on the screen as"},
           {10, 5, "a visual alarm for headphone users. Enter [ ALARMX ] for multiple alarms."},
           {12, 5, "Enter [ G ] to check grids remaining to be worked, using TILEGEN.EXE grid"},
           {13, 5, "files. Enter [ GG ] to check grids and enter new grid blocks."},
           {15, 5, "Enter [ SC ] for screen print of last 15 QSOs. Enter [ SCR ] for screen"},
           {16, 9, "print of all QSOs, 20 per screen."},
           {18, 5, "Enter [ Bcall ] for beam headings  ex: BQA3XYZ   This will output the"},
           {19, 9, "following: QA3XYZ's beam heading is 123\xF8"},
           {21, 5, "Enter [ M ] for the menu screen. Enter [ N ] for on screen note. Enter"},
           {22, 9, "[ CN ] to clear current screen note."}},
          {24, 21, kNext},
          23};
}

HelpScreen traps_screen() {
  // Only rows 8 and 13 are blank between the first line and the frame, so a new trap has to fit
  // there or replace other text.
  return {{{2, 8, "The LOG is only as correct as the data you enter, but several"},
           {3, 5, "traps are used in the software to catch mistakes entered from"},
           {4, 5, "the keyboard."},
           {5, 8, "All specific length keyboard entries are checked and incorrect"},
           {6, 5, "length inputs are ignored. You must then re-enter that input."},
           {7, 5, "Ex: Grid squares and QSO times are 4 digits long."},
           {9, 8, "When entering grid squares, you must enter first two letters, then"},
           {10, 5, "two numerals. Any other combination will be ignored and you must"},
           {11, 5, "re-enter the grid. [ New grid ] flashes on the screen after working"},
           {12, 5, "a new grid multiplier."},
           {14, 8, "When entering call signs, the software looks for a numeral in"},
           {15, 5, "the second or third position of the call sign. If for some reason"},
           {16, 5, "a non-normal format call sign must be entered, any call sign,"},
           {17, 5, "even your own, can be entered. Then go to the edit portion of the"},
           {18, 5, "program. There you can change the call sign to the correct one. No"},
           {19, 5, "special format needs to be followed in the edit subprogram."},
           {20, 8, "The QSO totals at the bottom of the LOG pages and check sheets"},
           {21, 5, "should agree. If not, check for a non-normal call sign format."}},
          {24, 21, kNext},
          22};
}

// A rover's log is told the move command on the last free row.
HelpScreen printouts_screen(bool rover) {
  // Row 21 stays empty here, between the last line on 20 and the frame on 22, for the rover's line
  // below.
  HelpScreen screen{
      {{2, 24, "Check your print-outs ! ! !"},
       {4, 8, "The program is set-up mainly for real time logging. After the"},
       {5, 5, "contest entries will produce different printout results which"},
       {6, 5, "you must check."},
       {8, 8, "Check the dates on the print-outs to be sure they are correct."},
       {9, 5, "If you start operating on a band on the second or third UTC day,"},
       {10, 5, "make sure that the dates are correct. The software only looks for"},
       {11, 5, "the next day UTC hour change to increment the UTC date. The date"},
       {12, 5, "is not saved in the data file as part of each QSO."},
       {14, 8, "When entering your LOG after the contest, by band, the software will"},
       {15, 5, "not increment the UTC date when a sequential LOG is printed. Print"},
       {16, 5, "the LOG by bands."},
       {18, 8, "If you are a multi-op station, use the Logging program CREWPAD.EXE"},
       {19, 5, "The print-outs are geared to multi-op stations. Also, a separate file"},
       {20, 5, "is used for each band."}},
      {23, 21, kNext},
      22};
  if (rover)
    screen.lines.push_back(
        {21, 5, "Rovers: enter MOVEFN32 to log on in FN32's own LOG, R1FN31 -> R1FN32."});
  return screen;
}

HelpScreen colours_screen() {
  // The one page whose prompt lies inside the frame, on row 17 of 22. It offers no next page, so
  // it has to stay last in the list of show_help_screens.
  return {{{4, 27, "Color screen prints:"},
           {6, 8, "Some of the flashing screen prints { New Grid } and the cursor { > }"},
           {7, 5, "etc. may not flash if your video card is not reset first. Use the MODE"},
           {8, 5, "command in DOS. For monochrome monitors, use MODE MONO. For color"},
           {9, 5, "monitors, use MODE CO80 for example. Check your version of DOS for"},
           {10, 5, "the correct syntax."},
           {12, 8, "Also, it is possible that some of the colors will vary on different"},
           {13, 5, "video interfaces. I have not worked out all the bugs yet. You may"},
           {14, 5, "choose to reset your monitor for Monochrome."}},
          {17, 30, " Hit any key "},
          22};
}

// Prints in whatever colour is current, which lets show use it for both the text and the
// highlighted prompt. It neither wraps nor cuts: the builders must keep their lines short enough
// for the frame.
void print_at(con::Console& c, const HelpLine& line) {
  con::locate(c, line.row, line.col);
  con::print(c, line.text);
}

// Draws one screen and returns the key that ends it.
std::string show(con::Console& c, const HelpScreen& screen) {
  // The caller may have left any colour set, so it is put right before the page is cleared and
  // written.
  con::colour(c, con::kNormalText);
  con::clear_screen(c);
  for (const HelpLine& line : screen.lines) print_at(c, line);
  con::colour(c, con::kHighlight);
  print_at(c, screen.prompt);
  // The current colour outlasts this call, so the highlight is taken back before the frame is
  // drawn and before control returns to the logger.
  con::colour(c, con::kNormalText);
  // The frame comes after the text and spans the full width of the screen. Its lower edge varies
  // by page: 23 for the commands screen, 22 for the others.
  con::draw_box(c, 1, 1, screen.frame_bottom, con::kCols);
  return con::wait_key(c);
}

}  // namespace

void show_help_screens(con::Console& c, const std::string& base_name, bool rover, bool wsjtx) {
  // The order here is the order of the pages, and there is no way back to an earlier one.
  const std::vector<HelpScreen> screens = {
      logging_screen(wsjtx), files_screen(),          entries_screen(), commands_screen(base_name),
      traps_screen(),        printouts_screen(rover), colours_screen()};
  for (size_t s = 0; s < screens.size(); ++s) {
    const std::string key = show(c, screens[s]);
    // Keys arrive as strings, so Enter is compared as a string of one character; an empty or
    // longer key string counts as another key and turns the page. On the last page, s = 6 of 7, s
    // + 1 equals the size and whatever key was hit returns.
    if (key == std::string(1, kEnter) || s + 1 == screens.size()) return;
  }
}

}  // namespace kestsubs
