// RIGROLL's main flow (to be built).
#include "rigroll.h"

namespace rigroll {

int rigroll_main(con::Console&) { return 0; }

}  // namespace rigroll
