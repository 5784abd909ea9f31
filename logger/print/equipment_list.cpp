// The equipment list: transmitter, receiver and antenna of every band worked, from EQUIP.DAT.
#include "print/equipment_list.h"

namespace kestrel {

void print_equipment_list(Run&) {}

}  // namespace kestrel
