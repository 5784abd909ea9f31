// The log sheets by band (choice 5) and for one band (choice 6): each band
// on its own pages, with its start date typed by the operator.
#include <algorithm>

#include "print/log_pages.h"
#include "print/log_sheets.h"

namespace kestrel {
namespace {

using con::End;

// Prints the log on paper one band at a time, each band ending with its total and a form feed.
// Both entry points take the same path: enter_band_start_date asks for the day on the screen and
// sets run.printout.utc_day, the page number is set, and print_band_pages picks the band's QSOs
// out of the log. Page, total, line and day are shared through run.printout with the page header
// code, so they must be set before the first header. Cancel at a date prompt ends the command;
// sheets of earlier bands are already out.
std::string day_of(const std::string& date) {
  return date.size() >= 2 ? date.substr(date.size() - 2) : date;
}

// The UTC day index of the contest date whose day is `day`; unchanged when
// no contest date has that day.
void set_day_from_entry(Run& run, const std::string& day) {
  // The days are compared as numbers, and the first contest date that matches wins.
  for (int d = 1; d <= kLastUtcDay; ++d) {
    if (con::numeric_value(day_of(run.contest.day_date[d])) == con::numeric_value(day)) {
      run.printout.utc_day = d;
      return;
    }
  }
}

// The operator types the day of the band's first QSO; false on Cancel.
bool enter_band_start_date(Run& run, int band, bool one_band) {
  con::Console& c = run.console;
  const std::string& start = run.contest.start_date;
  // A start date of 0914 gives month 09, shown as the prompt, so the operator types only the day.
  const std::string month = start.substr(0, 2);
  const int blanking = one_band ? 55 : 50;
  std::string day;
  for (;;) {
    con::clear_screen(c);
    con::locate(c, 5, 5);
    con::print(
        c, "Enter" + con::numeric_text(run.log.band_mhz[band]) + " MHz UTC start date     MMDD");
    con::locate(c, 7, 5);
    if (one_band) {
      con::print(c, "[ Enter ] = " + start + "   [ C ] to Cancel");
    } else {
      con::print(c, "[ Enter ] = " + start + "    ");
      con::colour(c, con::kHighlight);
      con::print(c, "C");
      con::colour(c, con::kPlain);
      con::print(c, "ancel");
      con::colour(c, con::kNormalText);
    }
    con::locate(c, 5, 45);
    day = con::read_line(c, month);
    // Tested before the length, since a lone C would otherwise just bring the prompt back.
    if (con::upper_case(day) == "C") return false;
    // Enter alone takes the day of the start date, 14 for 0914, which then passes the length test.
    if (day.empty()) day = day_of(start);
    // The day needs two characters: 7 is asked again, 07 is taken.
    if (day.size() == 2) break;
  }
  set_day_from_entry(run, day);
  con::locate(c, 7, 5);
  con::print(c, con::spaces(blanking));
  con::locate(c, 5, 45);
  con::print(c, month + "/" + day, End::kLine);
  if (!one_band) {
    con::locate(c, 5, 5);
    con::print(c, con::spaces(5), End::kLine);
  }
  con::new_line(c);
  show_log_printout_in_progress(c);
  return true;
}

std::string band_page_line(const Run& run, bool numbered) {
  return numbered ? by_band_page_line(run.printout.page, run.printout.total_pages)
                  : by_band_page_line_blank();
}

// The pages of one band from the page number already set, its total and
// the form feed.
void print_band_pages(Run& run, int band, bool numbered) {
  con::Console& c = run.console;
  std::string previous_time = "0000";  // the band's first QSO starts no day
  // Counts the lines printed here, so the total at the foot matches the sheets.
  int band_qsos = 0;
  print_page_header(run, band_page_line(run, numbered), kFirstPage);
  for (int r = kFirstQsoRecord; r <= last_qso_record(run.log); ++r) {
    const QsoRecord& qso = run.log.records[r];
    if (con::numeric_value(qso.band) != run.log.band_mhz[band]) continue;
    // The page line is built inside the lambda, after break_page_if_full has raised the page
    // number; a text made beforehand would carry the number of the page just closed.
    break_page_if_full(
        run, [&] { print_page_header(run, band_page_line(run, numbered), kByBandContinued); });
    const std::string time = time_of(qso);
    const bool new_day = starts_next_day(previous_time, time);
    // The day moves on before the line is printed because log_band_column reads the date from
    // run.printout.utc_day.
    if (new_day) move_to_next_utc_day(run.printout.utc_day);
    print_log_line(run, log_band_column(run, qso, new_day), qso, log_new_grid_text(qso));
    previous_time = time;
    ++band_qsos;
    // The page break test before the next QSO depends on this count.
    ++run.printout.page_line;
  }
  con::lnew_line(c);
  con::lnew_line(c);
  lprint_tab(c, 5, "Total = ");
  con::lprint_number(c, band_qsos, End::kLine);
  con::form_feed(c);
}

}  // namespace

void print_log_by_band(Run& run) {
  con::Console& c = run.console;
  con::clear_screen(c);
  con::new_line(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "Print Page numbers on each sheet ?   [ N ]  or  [ Enter ]", End::kLine);
  if (con::upper_case(con::wait_key(c)) == "N") {
    run.printout.no_page_numbers = true;
  } else {
    con::clear_screen(c);
    con::new_line(c);
    con::new_line(c);
    // Starts at 0 because the loop raises it before each band. With bands of 2 and 1 pages the
    // first prints 1 and 2, the second 3, of 3 in total.
    run.printout.page = 0;
    run.printout.total_pages = total_of(pages_per_band(run.log));
  }
  for (int b = 1; b <= kBandCount; ++b) {
    if (run.log.band_in_use[b] != 1) continue;
    if (!enter_band_start_date(run, b, false)) return;
    ++run.printout.page;
    print_band_pages(run, b, !run.printout.no_page_numbers);
  }
}

void print_log_for_one_band(Run& run) {
  con::Console& c = run.console;
  con::clear_screen(c);
  con::new_line(c);
  con::new_line(c);
  const PerBand pages = pages_per_band(run.log);
  run.printout.total_pages = total_of(pages);
  int band = 0;
  for (;;) {
    con::clear_screen(c);
    con::new_line(c);
    con::tab(c, 5);
    const std::string entry = con::read_line(c, "Enter freq. band to print ");
    if (entry.empty()) return;
    band = band_index_of(run.log, entry);
    // Index 0 means the entry is no band of the table; a band not in use is refused as well, and
    // the question comes again.
    if (band != 0 && run.log.band_in_use[band] == 1) break;
    con::error_beep(c);
  }
  int start_page = 1;
  // Pages are numbered as if all bands were printed: with 2, 0 and 3 pages, the third band starts
  // at 1 + 2 + 0 = 3, of 5.
  for (int b = 1; b < band; ++b) start_page += pages[b];
  if (!enter_band_start_date(run, band, true)) return;
  // Set only after the date is accepted, so Cancel leaves the page number as it was.
  run.printout.page = start_page;
  print_band_pages(run, band, true);
}

}  // namespace kestrel
