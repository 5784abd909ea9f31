// Scoring: the QSO point table by contest code and the score with its
// per-band parts, on the plain tables.
#pragma once

#include <string>

#include "data/log_tables.h"
#include "score/score_state.h"

namespace kestrel {

// Takes the point table of a contest code "1" to "11"; any other code
// leaves the table as it was.
void set_point_table(ScoreState& score, const std::string& contest_code);
// Points per QSO on each band for a contest code; all 0 for an unknown code.
PerBand point_table_for(const std::string& contest_code);
// The score and its parts from the QSO and grid counts of the log.
void compute_score(const LogTables& log, ScoreState& score);

}  // namespace kestrel
