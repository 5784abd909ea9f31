// The log line, the continuation header, the log in order of entry (from
// the print menu and as the start-up re-print) and its note screen.
#include "print/log_sheets.h"

#include <algorithm>

#include "print/log_pages.h"

namespace kestrel {
namespace {

using con::End;

void show_printing_screen(con::Console& c) {
  con::clear_screen(c);
  con::new_line(c);
  con::new_line(c);
  show_log_printout_in_progress(c);
}

std::string entry_order_page_line_of(const Run& run) {
  return run.printout.from_menu ? entry_order_page_line(run.printout.page, run.printout.total_pages)
                                : page_line_without_total(run.printout.page);
}

// True when the QSO of record r starts a new UTC day; moves the day index
// on, staying on the last contest day with the several-days warning.
bool starts_new_day(Run& run, int r) {
  if (run.settings.logging_mode != LoggingMode::kRealTime || r == kFirstQsoRecord) return false;
  if (!starts_next_day(time_of(run.log.records[r - 1]), time_of(run.log.records[r]))) return false;
  if (!move_to_next_utc_day(run.printout.utc_day)) run.printout.several_days_warning = true;
  return true;
}

// The whole log in order of entry from the first page header to the form
// feed after the last line, from the page number already set.
void print_pages_in_entry_order(Run& run, int last_record) {
  run.printout.utc_day = 1;
  print_page_header(run, entry_order_page_line_of(run), kFirstPage);
  for (int r = kFirstQsoRecord; r <= last_record; ++r) {
    break_page_if_full(run, [&] { print_continuation_header(run); });
    const QsoRecord& qso = run.log.records[r];
    const bool new_day = starts_new_day(run, r);
    print_log_line(run, log_band_column(run, qso, new_day), qso, log_new_grid_text(qso));
    ++run.printout.page_line;
  }
  con::form_feed(run.console);
}

void show_several_days_note(con::Console& c) {
  con::clear_screen(c);
  con::tone(c, 600, 6);
  con::new_line(c);
  con::new_line(c);
  con::tab(c, 10);
  con::print(c, "***** Please note *****", End::kLine);
  con::new_line(c);
  con::tab(c, 8);
  con::print(c, "If you entered the LOG after the contest using multiple bands, the", End::kLine);
  con::tab(c, 5);
  con::print(c, "UTC date is probably not incremented properly. Print the LOG by band.",
             End::kLine);
  con::new_line(c);
  con::tab(c, 8);
  con::print(c, "The program is only checking for the start of the next UTC day", End::kLine);
  con::tab(c, 5);
  con::print(c, "to increment the UTC date, as indicated by a time < 2359.", End::kLine);
  con::new_line(c);
  con::tab(c, 17);
  con::print(c, "Hit a key", End::kLine);
  con::wait_key(c);
}

void show_title_box(con::Console& c, const std::string& title) {
  const int length = static_cast<int>(title.size());
  const std::string run = con::repeat('\xCD', length + 2);
  con::clear_screen(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "\xC9" + run + "\xBB", End::kLine);
  con::tab(c, 5);
  con::print(c, "\xBA");
  con::tab(c, 7);
  con::print(c, title);
  con::tab(c, length + 8);
  con::print(c, "\xBA", End::kLine);
  con::tab(c, 5);
  con::print(c, "\xC8" + run + "\xBC", End::kLine);
  con::new_line(c);
  con::new_line(c);
}

}  // namespace

std::string log_new_grid_text(const QsoRecord& qso) {
  if (qso.grid_time.size() <= 9) return "";
  return qso.grid_time.substr(8) + band_filler_of(qso.band) + grid_of(qso);
}

void print_log_line(Run& run, const std::string& band_column, const QsoRecord& qso,
                    const std::string& new_grid_text) {
  con::Console& c = run.console;
  lprint_tab(c, 5, band_column);
  lprint_tab(c, 19, time_of(qso));
  lprint_tab(c, 34, qso.call);
  lprint_tab(c, 50, grid_of(qso));
  lprint_tab(c, 62, new_grid_text, End::kLine);
}

void print_continuation_header(Run& run) {
  print_page_header(run, entry_order_page_line_of(run), kEntryOrderContinued);
}

void print_log_in_entry_order(Run& run) {
  show_printing_screen(run.console);
  const int last = last_qso_record(run.log);
  run.printout.total_pages = pages_for(last - kHeaderRecord);
  print_pages_in_entry_order(run, last);
  if (run.printout.several_days_warning) {
    show_several_days_note(run.console);
  } else {
    con::form_feed(run.console);
  }
}

void reprint_offer(Run& run) {
  con::Console& c = run.console;
  show_title_box(c, run.log.records[kHeaderRecord].band);
  if (!run.settings.printer_in_use) return;
  con::print(c, "Re-print the entire log  [ Y ]  or continue where you left off  [ Enter ]",
             End::kLine);
  const bool reprint = con::yes_key(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "Wait", End::kLine);
  if (!reprint) return;
  run.printout.page = 1;
  print_pages_in_entry_order(run, last_qso_record(run.log));
  // The re-print has ejected its last sheet: real-time logging goes on at
  // the top of the new sheet, which gets the header of the next page.
  ++run.printout.page;
  print_continuation_header(run);
}

}  // namespace kestrel
