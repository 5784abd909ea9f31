// The logging loop: the first band, then the loop top that redraws the
// screen after every entry, the prompt, and the entry handed on.
#include "logging/logging.h"

#include "aids/beams.h"
#include "logging/band_activity.h"
#include "logging/digital_qsos.h"
#include "logging/logging_steps.h"
#include "logging/rig.h"
#include "logging/rover.h"
#include "logging/station_net.h"

namespace kestrel {
namespace {

// Decides how much of the screen goes: the panel stays until the first
// entry after it, and comes back after every tenth entry or when asked for.
void place_qso_area(Run& run, Redraw redraw) {
  LoggingState& l = run.logging;
  run.settings.retrieved = false;
  if (redraw == Redraw::kWholeScreen || l.panel.step() == PanelStep::kDue) {
    l.panel.panel_shown();
    draw_header_and_panel(run);
  }
  l.top_offset = kLoggingLayout.top_with_panel;
  con::colour(run.console, con::kNormalText);
  if (l.panel.step() == PanelStep::kShown) return;
  l.top_offset = kLoggingLayout.top_without_panel;
  l.panel.first_screen_on();
  // The screen of the first entry after the panel goes, unless it shows a
  // duplicate.
  if (l.panel.step() == PanelStep::kFirstScreen && !l.duplicate) con::clear_screen(run.console);
}

void loop_top(Run& run, Redraw redraw) {
  LoggingState& l = run.logging;
  tell_station_band(run);
  place_qso_area(run, redraw);
  l.duplicate = false;
  draw_status_line(run, true);
  draw_qso_area(run);
  l.typing = false;
  l.entry.clear();
  if (run.aids.beam_box == BeamBox::kToDraw) draw_beam_box(run);
}

}  // namespace

LoggingEnd run_logging(Run& run) {
  note_rover_at_start(run);
  begin_digital_logging(run);
  start_rig(run);
  join_station_net_now(run);
  start_band_watch(run);
  select_first_band(run);
  Redraw redraw = Redraw::kUsual;
  for (;;) {
    loop_top(run, redraw);
    const std::variant<std::string, Redraw, BandOfTheRig> read = read_entry(run);
    if (const std::string* typed = std::get_if<std::string>(&read)) {
      redraw = handle_entry(run, *typed);
    } else if (const BandOfTheRig* moved = std::get_if<BandOfTheRig>(&read)) {
      redraw = handle_entry(run, moved->band, EntryFrom::kRig);
    } else {
      redraw = std::get<Redraw>(read);
    }
    if (redraw == Redraw::kEndLogging || redraw == Redraw::kEndLoggingWithoutFormFeed) {
      // Digital QSOs from now on are journalled, not logged, and the rig
      // is no longer read.
      end_digital_logging(run);
      stop_rig(run);
      end_band_watch(run);
      return redraw == Redraw::kEndLogging ? LoggingEnd::kFormFeed : LoggingEnd::kNoFormFeed;
    }
  }
}

}  // namespace kestrel
