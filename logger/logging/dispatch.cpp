// Handling an entry ended with Enter: the alarm, band changes, then the
// command table in its fixed order, and call signs for QSO entry.
#include "aids/alarms.h"
#include "aids/beams.h"
#include "aids/grids_to_work.h"
#include "console.h"
#include "edit/log_changes.h"
#include "kestsubs/help_screens.h"
#include "logging/logging_steps.h"
#include "print/print_menu.h"
#include "print/screen_listings.h"
#include "score/score.h"

namespace kestrel {
namespace {

constexpr size_t kLongestEntry = 11;

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

// The command table after the beam lookup, SCR and call signs.
Redraw run_command(Run& run, const std::string& e) {
  LoggingState& l = run.logging;
  if (e == "S") {
    // Before the first QSO there is no station to repeat.
    if (qso_total(run.log) > 0)
      return enter_qso(run, run.log.records[run.log.next_record - 1].call, CallFrom::kLastQso);
  } else if (e == "L") {
    if (!l.last_typed_call.empty()) return enter_qso(run, l.last_typed_call, CallFrom::kLastTyped);
  } else if (e == "N") {
    enter_note(run);
  } else if (e == "CN") {
    run.aids.note.clear();
    return Redraw::kWholeScreen;
  } else if (e == "M") {
    return Redraw::kWholeScreen;
  } else if (e == "Q") {
    show_summary(run);
  } else if (e == "P" || e == "PW") {
    enter_print_menu(run, e == "P");
  } else if (e == "C") {
    run_log_changes(run);
  } else if (e == "H") {
    kestsubs::show_help_screens(run.console, run.settings.base_name);
    con::clear_screen(run.console);
  } else if (e == "SC") {
    screen_listing(run, false);
  } else if (e == "G" || e == "GG") {
    grids_to_work(run, e == "GG");
  }
  return Redraw::kUsual;
}

}  // namespace

Redraw handle_entry(Run& run, std::string entry) {
  LoggingState& l = run.logging;
  if (run.aids.beam_box == BeamBox::kShown) remove_beam_box(run);
  // Alarms are taken before anything else, whatever their length.
  if (entry.compare(0, 5, "ALARM") == 0) {
    alarm_command(run, entry);
    return Redraw::kUsual;
  }
  ++l.entry_counter;
  if (entry.empty()) return Redraw::kUsual;
  entry = con::upper_case(entry);
  if (entry.size() > kLongestEntry) {
    con::error_beep(run.console);
    return Redraw::kUsual;
  }
  if (entry.size() >= 2 && is_digit(entry[0]) && is_digit(entry[1])) {
    if (run.contest.sprint) {
      con::clear_screen(run.console);
    } else {
      change_band(run, entry);
    }
    return Redraw::kUsual;
  }
  if (l.entry_counter == 1) status_redraw(run, entry);
  erase_message_rows(run);
  con::locate(run.console, l.top_offset + 11, 1);
  if (entry[0] == 'B' || entry[0] == '`') {
    beam_lookup(run, entry.substr(1));
  } else if (entry == "SCR") {
    screen_listing(run, true);
  } else if (entry.size() > 2) {
    return enter_qso(run, entry, CallFrom::kTyped);
  } else {
    return run_command(run, entry);
  }
  return Redraw::kUsual;
}

}  // namespace kestrel
