// What the logging screen shows: the header with the command panel, the
// status line with the score and the alarm, the last QSOs with the counts of
// the band, the band line, and the status redraw of the first entry.
#include <algorithm>

#include "colours.h"
#include "console.h"
#include "logging/logging_steps.h"
#include "logging/station_net.h"
#include "score/score.h"

namespace kestrel {
namespace {

using con::End;

constexpr int kNoteRoom = 45;  // what fits on the band line after column 34

void blank_row(con::Console& c, int row) {
  con::colour(c, con::kNormalText);
  print_at(c, row, 1, con::spaces(con::kCols));
}

std::string printed_number(double value) {
  return con::numeric_text(value) + " ";
}

void draw_panel(Run& run) {
  con::Console& c = run.console;
  static const char* const kLeft[] = {
      "Enter new freq. to change bands",     "Enter [ ALARM#### ] to set alarm",
      "Enter [ Bcall ] for beam heading",    "Enter [ C ] to make file changes",
      "Enter [ G or GG ] for grids to work", "Enter [ H ] for help screens",
      "Enter [ S ] for previous inputs"};
  static const char* const kRight[] = {
      "Enter [ L ] last call entered", "Enter [ M ] for menu",
      "Enter [ N ] for screen note",   "Enter [ P or PW ] to print, ",
      "Enter [ Q ] to check summary",  "Enter [ S ] for previous inputs"};
  // A Sprint has no band to change: its left column starts one item later
  // and its last item moves to the middle of row 8.
  const int first = run.contest.sprint ? 1 : 0;
  con::colour(c, con::kNormalText);
  for (int i = 0; i < 6; ++i) {
    const int row = 3 + i;
    if (run.contest.sprint && row == 8) {
      print_at(c, row, 22, kLeft[6]);
      break;
    }
    print_at(c, row, 5, kLeft[first + i]);
    print_at(c, row, 46, kRight[i]);
    if (row == 6) {
      con::colour(c, con::kHighlight);
      con::print(c, "Quit");
      con::colour(c, con::kNormalText);
    }
  }
}

// One QSO of the list: its number, band, call sign and grid.
void draw_qso_line(Run& run, int row, int number_col, int record, const std::string& before = "") {
  con::Console& c = run.console;
  const QsoRecord& q = run.log.records[record];
  print_at(c, row, number_col, before + printed_number(record - 1));
  print_at(c, row, 15, q.band);
  print_at(c, row, 24, q.call);
  print_at(c, row, 38, grid_of(q));
}

// Rows + 3 to + 7 with five QSOs or more: the last five, oldest first.
void draw_last_five(Run& run, int top) {
  const int first = run.log.next_record - 5;
  draw_qso_line(run, top + 3, 2, first, "QSO#");
  for (int i = 1; i < 5; ++i) draw_qso_line(run, top + 3 + i, 6, first + i);
}

// The counts at the right: the band's QSOs and grids, and all QSOs.
void draw_band_counts(Run& run, int top) {
  con::Console& c = run.console;
  const LoggingState& l = run.logging;
  print_at(c, top + 3, 53, l.band);
  print_at(c, top + 3, 58, " QSOs =" + printed_number(run.log.qso_count[l.band_index]));
  print_at(c, top + 4, l.band.size() == 5 ? 52 : 53, l.band);
  print_at(c, top + 4, 58, "Grids =" + printed_number(run.log.grid_count[l.band_index]));
  print_at(c, top + 5, 53, "Total QSOs =" + printed_number(qso_total(run.log)));
}

void draw_clock(Run& run, int row, int col) {
  con::Console& c = run.console;
  con::colour(c, con::kHighlight);
  print_at(c, row, col, " " + con::time_text(c) + " ");
  con::colour(c, con::kNormalText);
}

std::string pending_alarm(const Run& run) {
  const int at = run.aids.alarm_position;
  return at >= 1 && at <= 10 ? run.aids.alarm_slots[at] : std::string();
}

// The band in use and, when one is set, the screen note.
void draw_band_line(Run& run, int row, bool with_note) {
  con::Console& c = run.console;
  con::colour(c, kTitleLine);
  print_at(c, row, 1, " Freq. band in use = ");
  con::colour(c, con::kHighlight);
  con::print(c, " " + run.logging.band + " MHz ");
  con::colour(c, con::kPlain);
  if (with_note && !run.aids.note.empty()) {
    con::colour(c, kTitleLine);
    print_at(c, row, 34, " " + run.aids.note.substr(0, kNoteRoom) + " ");
  }
}

}  // namespace

void draw_status_line(Run& run, bool with_alarm) {
  con::Console& c = run.console;
  blank_row(c, 1);
  con::colour(c, kTitleLine);
  print_at(c, 1, 3, " " + run.settings.program_title + " ");
  // On a station net the score is the station's.
  const long long score = on_station_net(run) ? station_score(run) : run.score.score;
  print_at(c, 1, 54, " Score so far = " + con::thousands(static_cast<double>(score)) + " ");
  // A rover sees the grid operated from just before the score.
  if (!run.logging.rover_grid.empty()) print_at(c, 1, 43, " Grid " + run.logging.rover_grid + " ");
  const std::string alarm = pending_alarm(run);
  if (with_alarm && !alarm.empty() && !run.aids.alarm_sounded) {
    con::colour(c, con::kHighlight);
    print_at(c, 1, 26, " Alarm:  " + alarm + " ");
  }
  if (with_alarm && run.aids.alarm_sounded) {
    con::colour(c, kWarning);
    print_at(c, 1, 27, " Alarm sounded ");
  }
  con::colour(c, con::kNormalText);
}

void draw_header_and_panel(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  con::clear_screen(c);
  compute_score(run.log, run.score);
  draw_status_line(run, true);
  const std::string& title = run.contest.title;
  con::colour(c, kTitleLine);
  print_at(c, 2, std::max(1, (70 - static_cast<int>(title.size())) / 2), " " + title + " ");
  draw_panel(run);
}

void draw_qso_area(Run& run) {
  con::Console& c = run.console;
  const int top = run.logging.top_offset;
  const int qsos = qso_total(run.log);
  // Whole rows are painted afresh so that nothing of an earlier drawing
  // (a longer entry, a removed note) is left standing.
  for (int row = top + 2; row <= top + 10; ++row) blank_row(c, row);
  print_at(c, top + 2, 1, con::repeat('-', con::kCols));
  if (qsos >= 5) {
    draw_last_five(run, top);
    if (run.logging.new_grid) {
      con::colour(c, kWarning);
      print_at(c, top + 6, 56, "New Grid");
      con::colour(c, con::kNormalText);
    } else {
      print_at(c, top + 6, 56, con::spaces(12));
    }
  } else if (qsos == 0) {
    print_at(c, top + 4, 23, run.station.call);
    print_at(c, top + 5, 15, run.contest.title);
    print_at(c, top + 7, 9, "The last 5 QSOs will appear here....");
  } else {
    draw_qso_line(run, top + 5, 5, run.log.next_record - 1);
  }
  draw_band_counts(run, top);
  print_at(c, top + 8, 1, con::repeat('-', con::kCols));
  draw_band_line(run, top + 9, true);
  con::colour(c, con::kNormalText);
}

void status_redraw(Run& run, const std::string& entry) {
  con::Console& c = run.console;
  LoggingState& l = run.logging;
  con::clear_screen(c);
  l.top_offset = kLoggingLayout.top_without_panel;
  ++l.entry_counter;
  l.duplicate = false;
  draw_status_line(run, false);
  print_at(c, 2, 1, con::repeat('-', con::kCols));
  if (qso_total(run.log) >= 5) {
    draw_last_five(run, 0);
    draw_clock(run, 7, 56);
  }
  draw_band_counts(run, 0);
  print_at(c, 8, 1, con::repeat('-', con::kCols));
  draw_band_line(run, 9, false);
  print_at(c, 10, 1, " Call sign = " + entry);
}

void erase_message_rows(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  for (int row = kLoggingLayout.first_message; row <= kLoggingLayout.last_message; ++row)
    print_at(c, row, 1, con::spaces(kLoggingLayout.message_width));
}

void draw_idle_line(Run& run) {
  con::Console& c = run.console;
  const con::Screen& s = c.screen;
  const int saved_row = s.row, saved_col = s.col, saved_fg = s.fg, saved_bg = s.bg;
  const int row = run.logging.top_offset + 7;
  con::colour(c, con::kNormalText);
  draw_qso_line(run, row, 6, run.log.next_record - 1);
  if (run.settings.logging_mode == LoggingMode::kRealTime) draw_clock(run, row, 55);
  // The operator's typing goes on where it was.
  con::locate(c, saved_row, saved_col);
  con::colour(c, saved_fg, saved_bg);
}

}  // namespace kestrel
