// The parts of RIGROLL its main menu leads to, and its start-up.
#pragma once

#include "console.h"
#include "equipment.h"

namespace rigroll {

// Creates the data files, reads the station call sign and EQUIP.DAT, shows
// the banner and waits for a key.
void start_up(con::Console& c, Rigroll& r);

// "1 - Edit/check records": browse, change and delete; leaves through
// "6 - Done changes", which saves when something was changed.
void edit_records(con::Console& c, Rigroll& r);

// "2 - Add Bands": one new band record a pass, each on disk at once.
void add_bands(con::Console& c, Rigroll& r);

// "3 - Printout": the whole table on the printer.
void print_equipment_list(con::Console& c, const Rigroll& r);

}  // namespace rigroll
