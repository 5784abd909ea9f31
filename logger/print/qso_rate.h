// The QSO rate table: QSOs logged in each UTC hour.
#pragma once

#include "run.h"

namespace kestrel {

void print_qso_rate(Run& run);

}  // namespace kestrel
