// The command FT: the stations WSJT-X decoded in the last two periods, best
// first, with what each is worth against the log.
#pragma once

#include "run.h"

namespace kestrel {

void band_listing_screen(Run& run);

}  // namespace kestrel
