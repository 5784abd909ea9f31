// The logging screen (to be built).
#include "logging/logging.h"

namespace kestrel {

void run_logging(Run&) { con::end_program(0); }

}  // namespace kestrel
