// Scoring: the QSO point table by contest code, the score, the recount of
// the per-band totals and the summary screen.
#pragma once

#include "run.h"

namespace kestrel {

void set_point_table(Run& run, const std::string& contest_code);
// Points per QSO on each band for a contest code; all 0 for an unknown code.
PerBand point_table_for(const std::string& contest_code);
void compute_score(Run& run);
// The same computation on plain tables, for tools that hold no Run.
void compute_score(const LogTables& log, ScoreState& score);
// Rebuilds the QSO and grid counts of every band in use from the QSO table,
// quietly; recount_totals does this with its screen message.
void count_qsos_and_grids(LogTables& log);
// Rebuilds the per-band QSO and grid counts from the QSO table (after log
// changes), showing "Counting QSOs and Grids.....".
void recount_totals(Run& run);
// The summary screen of the command Q.
void show_summary(Run& run);

}  // namespace kestrel
