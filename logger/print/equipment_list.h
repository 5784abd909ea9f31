// The equipment list: transmitter, receiver and antenna of every band worked, from EQUIP.DAT.
#pragma once

#include "run.h"

namespace kestrel {

void print_equipment_list(Run& run);

}  // namespace kestrel
