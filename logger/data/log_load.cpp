// Loading the LOG file (to be built).
#include "data/log_file.h"

namespace kestrel {

int load_log(Run&) { return 1; }

}  // namespace kestrel
