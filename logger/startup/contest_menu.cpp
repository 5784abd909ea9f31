// A new log: the start date, the contest and Sprint menus, the header record
// on disk and the first page header of the per-QSO printout.
#include "data/log_file.h"
#include "print/log_sheets.h"
#include "records.h"
#include "score/score.h"
#include "startup/contest_kinds.h"
#include "startup/lines.h"
#include "startup/startup_steps.h"

namespace kestrel {
namespace {

// Sets up a new log by asking for the contest and writing the header record before any QSO can be
// entered. choose_contest() settles the date, then the contest through one or two menus, and
// take_contest() fills the run's settings and point table from the chosen row. write_header()
// stores these in the log and creates the file, and its failure ends the setup with false.
constexpr int kSprintChoice = 5;

void show_contest_menu(con::Console& c) {
  clear_to_line(c, 2);
  print_line(c, 5, "Enter which contest");
  con::new_line(c);
  for (int choice = 1; choice <= contest_choices(); ++choice)
    print_line(c, 5, contest_of_choice(choice).menu_item);
  print_line(c, 5, "5 - Sprint Contest");
}

void show_sprint_menu(con::Console& c) {
  con::new_line(c);
  print_line(c, 5, "Enter which Sprint Contest");
  con::new_line(c);
  for (int choice = 1; choice <= sprint_choices(); ++choice)
    print_line(c, 5, sprint_of_choice(choice).menu_item);
}

int key_choice(con::Console& c) {
  return con::key_value(con::wait_key(c));
}

// The chosen contest: a key out of range draws the whole menu again.
int ask_contest(con::Console& c) {
  for (;;) {
    show_contest_menu(c);
    // One key is the whole answer, with no Enter to confirm it.
    const int choice = key_choice(c);
    if (choice >= 1 && choice <= kSprintChoice) return choice;
  }
}

// A key out of range prints the Sprint menu again below the first.
int ask_sprint(con::Console& c) {
  for (;;) {
    show_sprint_menu(c);
    const int choice = key_choice(c);
    if (choice >= 1 && choice <= sprint_choices()) return choice;
  }
}

void take_contest(Run& run, const Contest& kind) {
  // The title is joined here once, so year_text must already be set when a contest is taken.
  run.contest.title = run.contest.year_text + kind.title;
  run.contest.code = kind.code;
  set_contest_of_code(run.contest, kind.code);
  set_point_table(run.score, kind.code);
}

bool write_header(Run& run) {
  LogTables& log = run.log;
  // The header record carries title, start date and code, so all three must be settled before this
  // call.
  log.records[kHeaderRecord] = {run.contest.title, run.contest.start_date, run.contest.code};
  if (!create_header(run.settings.log_file_name, log)) {
    report_log_not_writable(run);
    return false;
  }
  // An empty log points at the first QSO record; this is set only once the file exists.
  log.next_record = kFirstQsoRecord;
  return true;
}

}  // namespace

void report_log_not_writable(Run& run) {
  con::Console& c = run.console;
  con::error_beep(c);
  print_line(c, 5, log_not_writable_text(run.settings.log_file_name));
  con::new_line(c);
  print_line(c, 5, "Hit any key");
  // The wait keeps the message on the screen until it has been read.
  con::wait_key(c);
}

bool choose_contest(Run& run) {
  con::Console& c = run.console;
  if (run.settings.logging_mode == LoggingMode::kAfterTheContest) {
    run.contest.start_date = ask_start_date(run);
  } else {
    con::new_line(c);
    const std::string today = con::date_text(c);  // mm-dd-yyyy
    // "09-12-1992" becomes "09/12"; the year is left out and passed separately to
    // form_day_dates().
    run.contest.start_date = today.substr(0, 2) + "/" + today.substr(3, 2);
  }
  form_day_dates(run.contest, con::clock_year(c));

  take_year_from_clock(run);
  const int choice = ask_contest(c);
  // Choices below 5 are contests of the first menu; 5 leads on to the Sprint menu.
  if (choice < kSprintChoice) {
    take_contest(run, contest_of_choice(choice));
    con::new_line(c);
    con::new_line(c);
  } else {
    take_contest(run, sprint_of_choice(ask_sprint(c)));
    con::new_line(c);
  }
  if (!write_header(run)) return false;
  // The page header is printed last, so no paper is used for a log that could not be created.
  if (run.settings.printer_in_use) print_continuation_header(run);
  return true;
}

}  // namespace kestrel
