// Scoring: the QSO point table by contest code, the score, the recount of
// the per-band totals and the summary screen.
#pragma once

#include "run.h"

namespace kestrel {

void set_point_table(Run& run, const std::string& contest_code);
void compute_score(Run& run);
// Rebuilds the per-band QSO and grid counts from the QSO table (after log
// changes), showing "Counting QSOs and Grids.....".
void recount_totals(Run& run);
// The summary screen of the command Q.
void show_summary(Run& run);

}  // namespace kestrel
