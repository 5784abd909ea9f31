// The station data screen and NAME.DAT; also creates the empty data files.
#pragma once

#include "run.h"

namespace kestrel {

void run_station_data(Run& run);

}  // namespace kestrel
