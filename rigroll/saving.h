// Putting the table on disk: each added record at once, a whole rewrite
// after edits. A write that fails is told to the operator, never passed over.
#pragma once

#include "console.h"
#include "equipment.h"

namespace rigroll {

// Writes the table's last record (synced) or, when the file is out of step,
// the whole table. False, after telling the operator, when it failed.
bool store_new_record(con::Console& c, Rigroll& r);

// The save screen: EQUIP.DAT replaced whole by the table's records.
void save_table(con::Console& c, Rigroll& r);

}  // namespace rigroll
