// Everything one run of the logger holds, passed by reference to every
// screen and dialogue: the tables of data/ and score/, and the settings and
// screen states of state/.
#pragma once

#include "console.h"
#include "data/beam_table.h"
#include "data/log_tables.h"
#include "data/station_data.h"
#include "score/score_state.h"
#include "state/aids_state.h"
#include "state/band_activity_state.h"
#include "state/digital_state.h"
#include "state/logging_state.h"
#include "state/net_state.h"
#include "state/printout_state.h"
#include "state/rig_state.h"
#include "state/settings.h"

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
  DigitalState digital;
  RigRun rig;
  BandActivityState band_activity;
  StationNetState station_net;
};

}  // namespace kestrel
