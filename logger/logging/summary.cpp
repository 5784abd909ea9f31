// The summary screen of the command Q: each band in use with its QSOs, QSO
// points, grids and points, the totals and the score, and a rover's total
// over all its grid logs.
#include "logging/summary.h"

#include "data/beam_file.h"
#include "logging/rover.h"
#include "logging/station_net.h"
#include "score/score.h"

namespace kestrel {
namespace {

using con::End;

void print_summary_row(Run& run, const std::string& first, long long qsos, long long points,
                       long long grids, long long last) {
  con::Console& c = run.console;
  con::print(c, first, End::kZone);
  for (long long v : {qsos, points, grids})
    con::print(c, con::numeric_text(static_cast<double>(v)) + " ", End::kZone);
  con::print_number(c, static_cast<double>(last), End::kLine);
}

// Below a rover's score: the total over all its grid logs, with its parts.
void print_rover_total(Run& run) {
  const RoverScore total = rover_total(run);
  con::print_line(run.console, 20,
                  "Rover total = " + con::thousands(static_cast<double>(total.score)) +
                      "  all grid logs: " + std::to_string(total.qso_points) + " x (" +
                      std::to_string(total.band_grid_pairs) + " + " +
                      std::to_string(total.grids_operated_from) + ")");
}

}  // namespace

void show_summary(Run& run) {
  with_beam_table_released(run.beams, run.log, [&] {
    con::Console& c = run.console;
    const ScoreState& s = run.score;
    con::clear_screen(c);
    compute_score(run.log, run.score);
    con::new_line(c);
    for (const char* title : {"Band", "QSOs", "QSO Pts.", "Grids"})
      con::print(c, title, End::kZone);
    con::print(c, "Points", End::kLine);
    con::print(c, con::repeat('-', 62), End::kLine);
    for (int b = 1; b <= kBandCount; ++b) {
      if (run.log.band_in_use[b] != 1) continue;
      print_summary_row(run, con::numeric_text(run.log.band_mhz[b]) + " ", run.log.qso_count[b],
                        s.qso_points[b], run.log.grid_count[b], s.band_points[b]);
    }
    con::print(c, con::repeat('-', 62), End::kLine);
    print_summary_row(run, " Totals", s.total_qsos, s.total_qso_points, s.total_grids, s.score);
    con::new_line(c);
    con::tab(c, 20);
    con::print(c, "Score = " + con::thousands(static_cast<double>(s.score)), End::kLine);
    if (!run.logging.rover_grid.empty()) print_rover_total(run);
    print_station_summary(run);
    con::new_line(c);
    con::print_bar(c, 15, " Hit any key to continue ");
    con::wait_key(c);
    con::clear_screen(c);
  });
}

}  // namespace kestrel
