// The logging screen's state between entries, and what QSO entry keeps from
// one QSO to the next.
#pragma once

#include <string>

#include "state/logging_layout.h"

namespace kestrel {

struct LoggingState {
  std::string band;         // current band text, always the band's usual text ("144")
  int band_index = 0;       // current band index
  std::string band_filler;  // blanks that bring the band text to six characters
  bool band_set = false;
  int entry_counter = 0;  // entries since the command panel; 0 while it is on the screen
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
