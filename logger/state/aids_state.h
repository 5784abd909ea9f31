// The operator aids' state: alarm slots, the screen note, the beam box and
// the grid blocks chosen for the grids-to-work list.
#pragma once

#include <array>
#include <string>

namespace kestrel {

// The beam-heading box of the logging screen.
enum class BeamBox { kNone, kToDraw, kShown };

// What the beam box answers with: the heading stored in BEAM.DAT, the
// heading and distance worked out from the grids, or the one-line hint
// that the station's own grid is not a locator.
enum class BeamAnswer { kBeamFile, kFromGrids, kStationGridHint };

struct AidsState {
  std::array<std::string, 11> alarm_slots{};  // slots 1 to 10, "hh:mm:00" or empty
  int alarm_position = 1;
  bool alarm_sounded = false;
  std::string note;
  BeamBox beam_box = BeamBox::kNone;
  std::string beam_call;
  std::string beam_heading;
  BeamAnswer beam_answer = BeamAnswer::kBeamFile;
  std::string beam_from_grids;      // the box's line for kFromGrids
  int beam_box_top = 16;            // its top row: below the prompt when the panel is shown
  bool grid_blocks_chosen = false;  // blocks typed and saved in TILEGEN.INI this run
};

}  // namespace kestrel
