// The recount of the per-band totals after saved log changes, with its
// screen message.
#include "edit/recount_totals.h"

#include "data/beam_file.h"

namespace kestrel {

void recount_totals(Run& run) {
  with_beam_table_released(run.beams, run.log, [&] {
    con::Console& c = run.console;
    con::new_line(c);
    con::new_line(c);
    con::tab(c, 24);
    con::print(c, "Counting QSOs and Grids.....", con::End::kLine);
    count_qsos_and_grids(run.log);
    con::clear_screen(c);
  });
}

}  // namespace kestrel
