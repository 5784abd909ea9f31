// Station data (to be built).
#include "aids/station.h"

namespace kestrel {

void run_station_data(Run&) {}

}  // namespace kestrel
