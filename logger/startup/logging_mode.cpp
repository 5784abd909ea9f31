// The mode screen: the clock check, the running clock and the choice of
// real-time logging, entry after the contest, or leaving to set the clock.
#include "startup/lines.h"
#include "startup/startup_steps.h"

namespace kestrel {
namespace {

// The warning text spells this year out again, so the two must change together.
constexpr int kEarliestYear = 1992;

void show_mode_screen(con::Console& c) {
  clear_to_line(c, 2);
  con::draw_box(c, 3, 5, 6, 76);
  print_at(c, 4, 14, "You can use real time logging or enter the log after the");
  print_at(c, 5, 16, "contest to check for dupes and provide a printout.");
}

void check_clock_year(con::Console& c) {
  // 1992 itself passes. A lower year brings only the beep and two lines of text; the menu follows
  // either way.
  if (con::clock_year(c) >= kEarliestYear) return;
  con::error_beep(c);
  print_at(c, 20, 5, "Huh ?  The year is at least 1992 !");
  print_at(c, 21, 8, "Set your computer clock....");
}

// Called on every pass of the key loop as well, writing over the same spot so that the time runs
// on screen.
void show_clock_time(con::Console& c) {
  print_at(c, 8, 5, con::time_text(c));
}

void show_mode_menu(con::Console& c) {
  show_clock_time(c);
  print_at(c, 8, 20, con::date_text(c), con::End::kLine);
  con::new_line(c);
  print_line(c, 5, "Make sure your computer clock is set to UTC time and date.");
  con::new_line(c);
  print_line(c, 5, "Enter which one...");
  con::new_line(c);
  print_line(c, 5, "1 - Real time logging");
  print_line(c, 5, "2 - After the contest entry");
  print_line(c, 5, "3 - Change time/date, return to DOS");
  con::new_line(c);
}

}  // namespace

std::optional<LoggingMode> ask_logging_mode(Run& run) {
  con::Console& c = run.console;
  show_mode_screen(c);
  check_clock_year(c);
  show_mode_menu(c);
  // Any other key, or none, goes round again and redraws the time.
  for (;;) {
    const std::string key = con::poll_key(c);
    show_clock_time(c);
    const int choice = con::key_value(key);
    // With no mode, run_startup returns kClosing before it sets up the run or probes the LOG file.
    if (choice == 3) return std::nullopt;
    if (choice == 1) return LoggingMode::kRealTime;
    if (choice == 2) return LoggingMode::kAfterTheContest;
  }
}

}  // namespace kestrel
