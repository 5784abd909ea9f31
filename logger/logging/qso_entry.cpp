// QSO entry from the call sign to the confirmation: the call-sign check,
// the worked-before scan and duplicate test, the grid and the time. Nothing
// is stored until the operator confirms.
#include <optional>

#include "console.h"
#include "data/call_signs.h"
#include "logging/logging_steps.h"
#include "logging/rig.h"
#include "logging/station_net.h"

namespace kestrel {
namespace {

using con::End;

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Call signs with two numerals in a row sort badly on the check sheets.
bool numerals_confirmed(Run& run) {
  con::Console& c = run.console;
  con::attention_tone(c);
  con::draw_box(c, 15, 3, 18, 72);
  print_at(c, 16, 5, "A Call with 2 consecutive numerals may not alpha sort properly....");
  print_at(c, 17, 5, "Is this Call correct  Y  or  N");
  con::locate(c, 17, 37);
  const std::string answer = con::read_line(c, "");
  for (int row = 15; row <= 18; ++row) print_at(c, row, 3, con::spaces(75));
  if (con::upper_case(answer) != "Y") return false;
  con::locate(c, run.logging.top_offset + kLoggingLayout.first_message, 1);
  return true;
}

// A call sign needs a digit in position 2 or 3; others are dropped silently.
bool call_accepted(Run& run, const std::string& call) {
  if (call_sign_digit(call) == 0) return false;
  return !numerals_in_a_row(call) || numerals_confirmed(run);
}

void report_duplicate(Run& run, int record) {
  con::Console& c = run.console;
  con::error_beep(c);
  con::print(
      c, "Duplicate Call for " + run.logging.band + " MHz at " + time_of(run.log.records[record]),
      End::kLine);
}

// Reports every earlier QSO with the station; true when it is a duplicate
// on the band. The grid of the last earlier QSO becomes the pending grid.
bool worked_or_duplicate(Run& run, const std::string& call, std::string& pending_grid) {
  con::Console& c = run.console;
  const LoggingState& l = run.logging;
  con::colour(c, con::kNormalText);
  print_at(c, l.top_offset + kLoggingLayout.prompt, 1, " Call sign = " + call, End::kLine);
  const WorkedBefore found = worked_before(run.log, call, l.band);
  for (int r : found.records) {
    if (r == found.records.front()) con::print(c, call, End::kLine);
    pending_grid = grid_of(run.log.records[r]);
    con::print(c, "Worked on " + run.log.records[r].band + " MHz", End::kLine);
  }
  // On a station net, the other positions' QSOs too: a call worked on the
  // band anywhere at the station is a duplicate here.
  const StationWorked station = station_worked(run, call, l.band);
  for (const StationQso& q : station.qsos) {
    if (found.records.empty() && &q == &station.qsos.front()) con::print(c, call, End::kLine);
    if (found.records.empty()) pending_grid = grid_of(*q.qso);
    con::print(c, worked_at_text(q), End::kLine);
  }
  if (found.duplicate == 0 && station.duplicate) {
    con::error_beep(c);
    con::print(c,
               "Duplicate Call for " + l.band + " MHz at " + station.duplicate->position + " " +
                   time_of(*station.duplicate->qso),
               End::kLine);
    return true;
  }
  if (found.duplicate == 0) return false;
  report_duplicate(run, found.duplicate);
  return true;
}

// The grid: pending, typed, or S for the last one; nullopt on an empty line.
std::optional<std::string> take_grid(Run& run, const std::string& pending) {
  con::Console& c = run.console;
  // A grid taken over from the log is used only in its proper form: a
  // hand-edited LOG file must not bend the record layout.
  if (is_grid(pending)) {
    con::print(c, "Grid Square = " + pending, End::kLine);
    return pending;
  }
  for (;;) {
    std::string grid = con::read_line(c, "Grid Square = ");
    if (grid.empty()) return std::nullopt;
    grid = con::upper_case(grid);
    if (grid == "S" && !run.logging.last_grid.empty()) {
      grid = run.logging.last_grid;
      con::print(c, "Grid Square = " + grid, End::kLine);
    }
    if (is_grid(grid)) return grid;
  }
}

bool is_time(const std::string& text) {
  if (text.size() != 4) return false;
  for (char ch : text) {
    if (!is_digit(ch)) return false;
  }
  return true;
}

struct TypedTime {
  std::string time;
  bool confirmed = false;  // confirmed at the earlier-time question
};

// After the contest: the time as typed, or S for the last one.
TypedTime take_time(Run& run) {
  con::Console& c = run.console;
  const LoggingState& l = run.logging;
  for (;;) {
    const std::string time = con::upper_case(con::read_line(c, "Enter QSO time "));
    if (time == "S" && !l.last_time.empty()) {
      con::print(c, "UTC time = " + l.last_time, End::kLine);
      return {l.last_time};
    }
    if (!is_time(time)) continue;
    if (qso_total(run.log) == 0) return {time};
    const std::string previous = time_of(run.log.records[last_qso_record(run.log)]);
    if (!starts_next_day(previous, time)) return {time};
    con::error_beep(c);
    con::new_line(c);
    con::print(c, "Time is earlier than the previous QSO - " + previous + " UTC", End::kLine);
    con::new_line(c);
    con::tab(c, 5);
    if (con::yes_line(c, "Time and QSO correct  Y or [ Enter ] ")) return {time, true};
  }
}

void cancel(Run& run, const std::string& call) {
  con::Console& c = run.console;
  con::new_line(c);
  con::print(c, call + " cancelled", End::kLine);
  con::error_beep(c);
  con::pause(c, 1, true);
  erase_message_rows(run);
}

// The QSO table holds 1109 QSOs; one more is refused before anything of it
// is shown or stored, so the LOG file stays as it is. Messages stay within
// the 50 columns that are erased after them.
bool refused_as_full(Run& run) {
  if (run.log.next_record <= kLastRecord) return false;
  con::Console& c = run.console;
  con::error_beep(c);
  con::print(c, "Log full: " + std::to_string(kLastRecord - 1) + " QSOs, no more can be entered",
             End::kLine);
  con::pause(c, 4, true);
  erase_message_rows(run);
  return true;
}

}  // namespace

Redraw enter_qso(Run& run, const std::string& entry, CallFrom from) {
  con::Console& c = run.console;
  LoggingState& l = run.logging;
  if (refused_as_full(run)) return Redraw::kUsual;
  const std::string call = con::upper_case(entry);
  std::string pending_grid;
  if (from != CallFrom::kLastQso) {
    l.last_typed_call = call;
    if (from == CallFrom::kLastTyped) {
      print_at(c, l.top_offset + kLoggingLayout.prompt, 1, " Call sign = " + call);
      pending_grid = l.last_grid;
    }
    if (!call_accepted(run, call)) return Redraw::kUsual;
  }
  if (worked_or_duplicate(run, call, pending_grid)) {
    l.duplicate = true;
    return Redraw::kUsual;
  }
  const std::optional<std::string> grid = take_grid(run, pending_grid);
  if (!grid) {
    cancel(run, call);
    return Redraw::kUsual;
  }
  // A rover's "/R" in a grid it was logged in as CALL/GRID on the band.
  if (const int same = same_rover_record(run.log, call, *grid, l.band); same != 0) {
    report_duplicate(run, same);
    l.duplicate = true;
    return Redraw::kUsual;
  }
  const bool real_time = run.settings.logging_mode == LoggingMode::kRealTime;
  TypedTime typed;
  if (!real_time) typed = take_time(run);
  bool confirmed = typed.confirmed;
  if (!confirmed) {
    confirmed = con::yes_line(
        c, real_time ? "QSO complete  Y  or  [ Enter ] " : "QSO correct  Y  or  [ Enter ] ");
  }
  l.last_grid = *grid;
  l.last_time = typed.time;
  if (!confirmed) {
    l.last_grid.clear();
    cancel(run, call);
    return Redraw::kUsual;
  }
  std::string time = typed.time;
  if (real_time) {
    time = clock_hhmm(c);
    con::print(c, "UTC Time of QSO is " + time, End::kLine);
  }
  // Where the rig is on the air at this moment, for the QSO journal.
  const RigReading rig = rig_reading_for(run, l.band_index);
  return save_qso(run, {call, *grid, time, l.band_index, rig.frequency_hz, rig.mode});
}

}  // namespace kestrel
