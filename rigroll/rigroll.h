// RIGROLL's main flow.
#pragma once

#include "console.h"

namespace rigroll {

int rigroll_main(con::Console& c);

}  // namespace rigroll
