// Handling an entry ended with Enter: the alarm, band changes, then the
// command table in its fixed order, call signs for QSO entry among them.
#include <string_view>

#include "aids/alarms.h"
#include "aids/beams.h"
#include "aids/grids_to_work.h"
#include "console.h"
#include "data/call_signs.h"
#include "edit/log_changes.h"
#include "kestsubs/help_screens.h"
#include "logging/band_activity.h"
#include "logging/digital_qsos.h"
#include "logging/logging_steps.h"
#include "logging/rig.h"
#include "logging/rover.h"
#include "logging/station_net.h"
#include "logging/summary.h"
#include "print/band_listing.h"
#include "print/screen_listings.h"

namespace kestrel {
namespace {

// The longest call sign fills the entry.
constexpr size_t kLongestEntry = kLongestCall;

// How a row of a command table matches an entry.
enum class Match {
  kWord,      // the entry is the command text
  kPrefix,    // the entry starts with the command text, whatever follows it
  kCallSign,  // any entry of three characters or more: a call sign to log
};

// ---- what the commands run, given the whole entry ----

Redraw set_alarm(Run& run, const std::string& entry) {
  alarm_command(run, entry);
  return Redraw::kUsual;
}

Redraw look_up_beam(Run& run, const std::string& entry) {
  beam_lookup(run, entry.substr(1));
  return Redraw::kUsual;
}

// MOVEFN32: the rest of the entry is the grid.
Redraw move_rover(Run& run, const std::string& entry) {
  return move_to_grid(run, entry.substr(4));
}

Redraw list_all_qsos(Run& run, const std::string&) {
  screen_listing(run, true);
  return Redraw::kUsual;
}

Redraw log_typed_call(Run& run, const std::string& entry) {
  return enter_qso(run, entry, CallFrom::kTyped);
}

Redraw repeat_last_qso(Run& run, const std::string&) {
  // Before the first QSO there is no station to repeat.
  if (qso_total(run.log) == 0) return Redraw::kUsual;
  return enter_qso(run, run.log.records[run.log.next_record - 1].call, CallFrom::kLastQso);
}

Redraw repeat_last_typed(Run& run, const std::string&) {
  const std::string& call = run.logging.last_typed_call;
  return call.empty() ? Redraw::kUsual : enter_qso(run, call, CallFrom::kLastTyped);
}

Redraw write_note(Run& run, const std::string&) {
  enter_note(run);
  return Redraw::kUsual;
}

Redraw clear_note(Run& run, const std::string&) {
  run.aids.note.clear();
  return Redraw::kWholeScreen;
}

Redraw show_menu(Run&, const std::string&) {
  return Redraw::kWholeScreen;
}

Redraw check_summary(Run& run, const std::string&) {
  show_summary(run);
  return Redraw::kUsual;
}

Redraw print_after_form_feed(Run&, const std::string&) {
  return Redraw::kEndLogging;
}

Redraw print_without_form_feed(Run&, const std::string&) {
  return Redraw::kEndLoggingWithoutFormFeed;
}

Redraw change_log(Run& run, const std::string&) {
  const bool changed = run_log_changes(run);
  // A QSO changed or deleted may change what a station heard is worth.
  band_watch_after_qso(run);
  if (changed) net_log_changed(run);
  return changed ? Redraw::kWholeScreen : Redraw::kUsual;
}

// ST is a command only on a station net; elsewhere the entry is as before.
Redraw list_station(Run& run, const std::string&) {
  return on_station_net(run) ? show_station_listing(run) : Redraw::kUsual;
}

Redraw help(Run& run, const std::string&) {
  kestsubs::show_help_screens(run.console, run.settings.base_name, !run.logging.rover_grid.empty(),
                              wsjtx_heard(run));
  con::clear_screen(run.console);
  return Redraw::kUsual;
}

Redraw list_last_qsos(Run& run, const std::string&) {
  screen_listing(run, false);
  return Redraw::kUsual;
}

Redraw list_grids(Run& run, const std::string&) {
  grids_to_work(run, false);
  return Redraw::kUsual;
}

Redraw choose_grids_again(Run& run, const std::string&) {
  grids_to_work(run, true);
  return Redraw::kUsual;
}

// Until WSJT-X is heard, FT is an entry like any other of two characters.
Redraw list_decodes(Run& run, const std::string&) {
  if (wsjtx_heard(run)) band_listing_screen(run);
  return Redraw::kUsual;
}

struct Command {
  std::string_view text;
  Match match;
  Redraw (*run)(Run& run, const std::string& entry);
};

// Taken as typed, before the entry is counted or checked, whatever its length.
constexpr Command kTakenFirst[] = {
    {"ALARM", Match::kPrefix, set_alarm},
};

// After band changes and the status redraw, in this order; the first row
// that matches runs.
constexpr Command kCommands[] = {
    {"B", Match::kPrefix, look_up_beam},
    {"`", Match::kPrefix, look_up_beam},
    {"MOVE", Match::kPrefix, move_rover},  // no call sign: no digit in position 2 or 3
    {"SCR", Match::kWord, list_all_qsos},
    {"", Match::kCallSign, log_typed_call},
    {"S", Match::kWord, repeat_last_qso},
    {"L", Match::kWord, repeat_last_typed},
    {"N", Match::kWord, write_note},
    {"CN", Match::kWord, clear_note},
    {"M", Match::kWord, show_menu},
    {"Q", Match::kWord, check_summary},
    {"P", Match::kWord, print_after_form_feed},
    {"PW", Match::kWord, print_without_form_feed},
    {"C", Match::kWord, change_log},
    {"H", Match::kWord, help},
    {"SC", Match::kWord, list_last_qsos},
    {"G", Match::kWord, list_grids},
    {"GG", Match::kWord, choose_grids_again},
    {"FT", Match::kWord, list_decodes},
    {"ST", Match::kWord, list_station},
};

bool matches(const Command& command, const std::string& entry) {
  switch (command.match) {
    case Match::kWord:
      return entry == command.text;
    case Match::kPrefix:
      return entry.starts_with(command.text);
    case Match::kCallSign:
      return entry.size() >= kShortestCall;
  }
  return false;
}

template <size_t N>
const Command* command_for(const Command (&table)[N], const std::string& entry) {
  for (const Command& command : table) {
    if (matches(command, entry)) return &command;
  }
  return nullptr;
}

}  // namespace

Redraw handle_entry(Run& run, std::string entry, EntryFrom from) {
  LoggingState& l = run.logging;
  if (run.aids.beam_box == BeamBox::kShown) remove_beam_box(run);
  if (const Command* first = command_for(kTakenFirst, entry)) return first->run(run, entry);
  l.panel.count_entry();
  if (entry.empty()) return Redraw::kUsual;
  entry = con::upper_case(entry);
  if (entry.size() > kLongestEntry) {
    con::error_beep(run.console);
    return Redraw::kUsual;
  }
  if (starts_with_two_digits(entry)) {
    if (run.contest.sprint) {
      con::clear_screen(run.console);
    } else if (change_band(run, entry) && from == EntryFrom::kKeys) {
      move_rig_to_band(run);
    }
    return Redraw::kUsual;
  }
  if (l.panel.step() == PanelStep::kFirstEntry) status_redraw(run, entry);
  erase_message_rows(run);
  con::locate(run.console, l.top_offset + kLoggingLayout.first_message, 1);
  const Command* command = command_for(kCommands, entry);
  return command ? command->run(run, entry) : Redraw::kUsual;
}

}  // namespace kestrel
