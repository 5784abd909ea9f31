// The screen listings of QSOs: SC (the last 15) and SCR (all, paged).
#pragma once

#include "run.h"

namespace kestrel {

void screen_listing(Run& run, bool all_qsos);

}  // namespace kestrel
