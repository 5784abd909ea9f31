// Putting the Beam table on disk: each added record at once, a whole
// rewrite after edits and sorts. A failed write is told, never passed over.
#pragma once

#include "beam_table.h"
#include "console.h"

namespace headings {

// Writes the table's last record (synced) or, when the file is out of step,
// the whole table. False, after telling the operator, when it failed.
bool store_new_record(con::Console& c, Headings& h);

// The save screen: BEAM.DAT replaced whole by records 1 to N.
void save_table(con::Console& c, Headings& h);

}  // namespace headings
