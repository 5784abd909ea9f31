// Everything one run of the logger holds, passed by reference to every
// screen and dialogue.
#pragma once

#include "aids/aids_state.h"
#include "console.h"
#include "data/beam_table.h"
#include "data/log_tables.h"
#include "data/station_data.h"
#include "logging/logging_state.h"
#include "print/printout_state.h"
#include "score/score_state.h"
#include "startup/settings.h"

namespace kestrel {

struct Run {
  explicit Run(con::Console& c) : console(c) {}
  con::Console& console;
  LogTables log;
  ContestSettings contest;
  RunSettings settings;
  StationData station;
  BeamTable beams;
  ScoreState score;
  LoggingState logging;
  PrintoutState printout;
  AidsState aids;
};

}  // namespace kestrel
