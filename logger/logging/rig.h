// The rig at the logging screen, in real-time logging with --rig: the band
// that follows it at the call-sign prompt, its move to a typed band's
// calling frequency, its line on row 24 and its reading for a typed QSO.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "run.h"

namespace kestrel {

// Starts reading the rig, in real-time logging when one is used.
void start_rig(Run& run);
// Logging has ended (the print menu): the rig is no longer read.
void stop_rig(Run& run);

// At the call-sign prompt with nothing typed: the band text the rig has
// moved into, to be taken as if typed; nullopt while it stays on the band
// last taken up, is not heard, or is where the log has no band.
std::optional<std::string> band_the_rig_is_on(Run& run);

// With --rig-qsy, after a band typed at the prompt: the rig to the band's
// calling frequency (through its transverter's IF where it has one).
void move_rig_to_band(Run& run);

// The rig's frequency on the air and its mode for a QSO saved now on the
// band; 0 and "" unless the rig is heard on that very band.
struct RigReading {
  uint64_t frequency_hz = 0;
  std::string mode;
};
RigReading rig_reading_for(const Run& run, int band_index);

// Row 24's rig line, drawn when it changed (or `again`, after the screen
// was cleared); nothing without a rig.
void draw_rig_line(Run& run, bool again);
// The first column of row 24 the rig's line may take; past the screen's
// edge without a rig. Row 24's other notices end before it.
int rig_line_column(const Run& run);

}  // namespace kestrel
