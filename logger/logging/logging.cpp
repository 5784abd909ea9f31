// The logging loop: the first band, then the loop top that redraws the
// screen after every entry, the prompt, and the entry handed on.
#include "logging/logging.h"

#include "aids/beams.h"
#include "logging/logging_steps.h"

namespace kestrel {
namespace {

// Decides how much of the screen goes: the panel stays until the first
// entry after it, and comes back after every tenth entry.
void place_qso_area(Run& run) {
  LoggingState& l = run.logging;
  for (;;) {
    l.top_offset = 7;
    run.settings.retrieved = false;
    con::colour(run.console, con::kNormalText);
    if (l.entry_counter > 1) {
      l.top_offset = 0;
    } else if (l.entry_counter == 1) {
      l.entry_counter = 2;
      l.top_offset = 0;
    }
    if (l.entry_counter == 2 && !l.duplicate) con::clear_screen(run.console);
    if (l.entry_counter < 11) return;
    l.entry_counter = 0;
    draw_header_and_panel(run);
  }
}

void loop_top(Run& run) {
  LoggingState& l = run.logging;
  place_qso_area(run);
  l.duplicate = false;
  draw_status_line(run, true);
  draw_qso_area(run);
  l.typing = false;
  l.entry.clear();
  if (run.aids.beam_box == BeamBox::kToDraw) draw_beam_box(run);
}

}  // namespace

void run_logging(Run& run) {
  select_first_band(run);
  for (;;) {
    loop_top(run);
    if (std::optional<std::string> entry = read_entry(run)) handle_entry(run, *entry);
  }
}

}  // namespace kestrel
