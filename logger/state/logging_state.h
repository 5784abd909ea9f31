// The logging screen's state between entries, and what QSO entry keeps from
// one QSO to the next.
#pragma once

#include <string>

#include "state/logging_layout.h"

namespace kestrel {

// Where the logging screen stands in the command panel's round: the panel on
// the screen; the first entry after it typed, its status redraw to come; the
// first entry's screen, which goes at the next loop top unless it shows a
// duplicate; the later entries; the panel due again after the tenth entry.
enum class PanelStep { kShown, kFirstEntry, kFirstScreen, kLaterEntry, kDue };

// The entries since the command panel was drawn, moved on only by these
// functions (the first entry after the panel counts twice, with its status
// redraw, so the panel comes back at a count of 11).
class PanelCount {
 public:
  PanelStep step() const {
    if (entries_ == 0) return PanelStep::kShown;
    if (entries_ == 1) return PanelStep::kFirstEntry;
    if (entries_ == 2) return PanelStep::kFirstScreen;
    return entries_ < kComesBack ? PanelStep::kLaterEntry : PanelStep::kDue;
  }
  // The entries counted since the panel was drawn.
  int entries() const { return entries_; }
  // The panel is on the screen.
  void panel_shown() { entries_ = 0; }
  // One entry (or the status redraw of the first) is counted.
  void count_entry() { ++entries_; }
  // The first entry's screen is on: an entry that had no status redraw of
  // its own is counted as if it had.
  void first_screen_on() {
    if (entries_ == 1) entries_ = 2;
  }

 private:
  static constexpr int kComesBack = 11;
  int entries_ = 0;
};

struct LoggingState {
  std::string band;         // current band text, always the band's usual text ("144")
  int band_index = 0;       // current band index
  std::string band_filler;  // blanks that bring the band text to six characters
  bool band_set = false;
  PanelCount panel;  // the command panel's round
  int top_offset = kLoggingLayout.top_with_panel;
  std::string entry;  // the entry text typed so far
  bool typing = false;
  bool marker_redraw = false;
  bool duplicate = false;
  bool new_grid = false;
  std::string last_typed_call;  // for the command L
  std::string last_grid;        // recalled by S at the grid prompt and by L
  std::string last_time;        // recalled by S at the time prompt
  // A rover's grid operated from, shown on the status line once the log is
  // one of several grid logs; empty for every other station.
  std::string rover_grid;
};

}  // namespace kestrel
