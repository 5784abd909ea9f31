// The parts of HEADINGS its main menu leads to, and its start-up.
#pragma once

#include "beam_table.h"
#include "console.h"

namespace headings {

// Creates the data files, reads the station call sign, shows the banner and
// loads BEAM.DAT into the table.
void start_up(con::Console& c, Headings& h);

// "1 - Edit/check Records": search, browse, change and delete; left through
// "4 - Done changes", which saves when something was changed.
void edit_records(con::Console& c, Headings& h);

// "2 - Add Records": one new record a pass, each on disk at once.
void add_records(con::Console& c, Headings& h);

// "3 - Printout": the table on one printed page.
void print_headings_list(con::Console& c, const Headings& h);

// "4 - Alpha sort Calls": the table in order of the call signs from their
// digit on, saved when a record moved.
void alpha_sort(con::Console& c, Headings& h);

}  // namespace headings
