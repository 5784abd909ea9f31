// HEADINGS's main flow.
#pragma once

#include "console.h"

namespace headings {

int headings_main(con::Console& c);

}  // namespace headings
