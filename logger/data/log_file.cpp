// The LOG file (to be built).
#include "data/log_file.h"

namespace kestrel {

long long probe_log(const std::string&) { return 0; }
bool create_header(Run&) { return true; }
bool append_qso(Run&, int) { return true; }
int load_log(Run&) { return 1; }
bool rewrite_log(Run&) { return true; }
bool backup_log(Run&) { return true; }

}  // namespace kestrel
