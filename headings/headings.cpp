// HEADINGS's main flow (to be built).
#include "headings.h"

namespace headings {

int headings_main(con::Console&) { return 0; }

}  // namespace headings
