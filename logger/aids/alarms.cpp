// Alarms (to be built).
#include "aids/alarms.h"

namespace kestrel {

void alarm_command(Run&, const std::string&) {}
bool check_alarm(Run&) { return false; }

}  // namespace kestrel
