// Scoring (to be built).
#include "score/score.h"

namespace kestrel {

void set_point_table(Run&, const std::string&) {}
void compute_score(Run&) {}
void recount_totals(Run&) {}
void show_summary(Run&) {}

}  // namespace kestrel
