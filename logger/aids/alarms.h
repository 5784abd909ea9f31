// Sked alarms: the ALARM commands and the check in the idle poll.
#pragma once

#include "run.h"

namespace kestrel {

// An entry whose first five characters are ALARM.
void alarm_command(Run& run, const std::string& entry);
// Called from the idle poll with at least five QSOs logged; true when the
// alarm fired (the caller returns to the loop top).
bool check_alarm(Run& run);

}  // namespace kestrel
