// The print menu that ends logging and its eight printouts.
#include "print/print_menu.h"

#include <array>

#include "kestsubs/check_sheets.h"
#include "print/equipment_list.h"
#include "print/grid_sheets.h"
#include "print/log_sheets.h"
#include "print/qso_rate.h"
#include "print/summary_sheet.h"

namespace kestrel {
namespace {

using con::End;

// Loops until the operator leaves: the menu is drawn, one key is read, run_printout carries out
// the choice, and the menu is drawn again. Drawing also resets the printout state, so the page
// number, day and warning that one printout leaves behind do not reach the next. The printouts
// take the log and settings from the shared Run.
const std::array<std::string, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                           "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                           "S", "T", "U", "V", "W", "X", "Y", "Z"};

// Sets from_menu, by which the entry-order log shows a page total. club_sheet_printed is left as
// it is, so that sheet goes out once in a run however often the summary is chosen.
void reset_printout_state(PrintoutState& p) {
  p.from_menu = true;
  p.utc_day = 1;
  p.page = 1;
  p.no_page_numbers = false;
  p.several_days_warning = false;
}

void draw_print_menu(Run& run) {
  con::Console& c = run.console;
  con::clear_screen(c);
  reset_printout_state(run.printout);
  con::colour(c, con::kNormalText);
  con::new_line(c);
  if (run.settings.printer_in_use) {
    // The corner stands at column 5 and the 52 bars fill columns 6 to 57, so the right edge is at
    // 58. The text, 51 characters from column 7, also ends at 57: new wording needs a new bar
    // count.
    print_line(c, 5, "\xC9" + con::repeat('\xCD', 52) + "\xBB");
    con::tab(c, 5);
    con::print(c, "\xBA");
    con::tab(c, 7);
    con::print(c, "Check to see if the printer is set to top of form. \xBA", End::kLine);
    print_line(c, 5, "\xC8" + con::repeat('\xCD', 52) + "\xBC");
  } else {
    con::error_beep(c);
  }
  con::new_line(c);
  for (const char* item :
       {"1 - Print check sheets", "2 - Print summary sheet", "3 - Print Grid sheets",
        "4 - Print Log sheets in order of entry", "5 - Print Log sheets by band",
        "6 - Print Log sheets for one band", "7 - Print Equipment list", "8 - Print QSO rate"}) {
    print_line(c, 5, item);
  }
  con::tab(c, 5);
  con::colour(c, con::kHighlight);
  con::print(c, "9");
  con::colour(c, con::kNormalText);
  con::print(c, " - Exit program", End::kLine);
  con::new_line(c);
  if (run.station.call == kPrinterSetupStation) print_line(c, 5, "S - Set Printer @ 10 CPI");
}

void print_check_sheets(Run& run) {
  const LogTables& log = run.log;
  kestsubs::print_check_sheets(
      run.console, {kLetters, run.contest.title, log.band_in_use, log.band_mhz,
                    last_qso_record(log), run.station.call, run.station.grid, log.records});
}

// Runs the printout of a menu choice 1 to 8.
void run_printout(Run& run, int choice) {
  switch (choice) {
    case 1:
      print_check_sheets(run);
      break;
    case 2:
      print_summary_sheet(run);
      break;
    case 3:
      print_grid_sheets(run);
      break;
    case 4:
      print_log_in_entry_order(run);
      break;
    case 5:
      print_log_by_band(run);
      break;
    case 6:
      print_log_for_one_band(run);
      break;
    case 7:
      print_equipment_list(run);
      break;
    case 8:
      print_qso_rate(run);
      break;
    // Other numbers do nothing, and the loop draws the menu again.
    default:
      break;
  }
}

void show_print_menu(Run& run) {
  for (;;) {
    draw_print_menu(run);
    const std::string key = con::wait_key(run.console);
    if (key == "'") return;
    // The same test shows the S line in the menu; for other stations the key goes on to key_value.
    if (con::upper_case(key) == "S" && run.station.call == kPrinterSetupStation) {
      con::lprint(run.console, "\x1bN", End::kLine);
      continue;
    }
    const int choice = con::key_value(key);
    if (choice == 9) return;
    run_printout(run, choice);
  }
}

}  // namespace

void run_print_menu(Run& run, bool form_feed) {
  // Emptied whatever form_feed says, so the beam records are gone once the menu is entered.
  run.beams.records.clear();
  if (form_feed && run.settings.printer_in_use) con::form_feed(run.console);
  show_print_menu(run);
}

}  // namespace kestrel
