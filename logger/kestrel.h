// The logger's main flow: start-up, logging, the print menu.
#pragma once

#include "console.h"

namespace kestrel {

int kestrel_main(con::Console& c);

}  // namespace kestrel
