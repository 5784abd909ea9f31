// The QSO point table by contest code, the score, the recount of the
// per-band totals after log changes, and the summary screen of Q.
#include "score/score.h"

#include "data/beam_file.h"

namespace kestrel {
namespace {

using con::End;

// Points per QSO on bands 1 to 11, by contest code "1" to "11".
constexpr int kPointTable[12][kBandCount + 1] = {
    {},
    {0, 1, 1, 2, 2, 4, 4, 8, 8, 8, 8, 8},       // January VHF Sweepstakes
    {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4},       // June QSO Party
    {0, 0, 0, 3, 3, 6, 6, 12, 12, 12, 12, 12},  // UHF Contest
    {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4},       // September VHF QSO Party
    {0, 1},
    {0, 0, 1},
    {0, 0, 0, 1},
    {0, 0, 0, 0, 1},  // the Sprints: only their band
    {0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 0, 0, 1},
};

// Above this next-record index the summary frees the beam table while it
// runs, as the logger always has, and reads it back before returning.
constexpr int kBeamReleaseRecord = 700;

void count_band(LogTables& log, int b) {
  const double band_value = con::numeric_value(con::numeric_text(log.band_mhz[b]));
  for (int r = kFirstQsoRecord; r < log.next_record && r <= kLastRecord; ++r) {
    const QsoRecord& q = log.records[r];
    if (con::numeric_value(q.band) != band_value) continue;
    ++log.qso_count[b];
    if (has_new_grid_marker(q) && log.grid_count[b] != new_grid_number(q)) ++log.grid_count[b];
  }
}

void print_summary_row(Run& run, const std::string& first, long long qsos, long long points,
                       long long grids, long long last) {
  con::Console& c = run.console;
  con::print(c, first, End::kZone);
  for (long long v : {qsos, points, grids})
    con::print(c, con::numeric_text(static_cast<double>(v)) + " ", End::kZone);
  con::print_number(c, static_cast<double>(last), End::kLine);
}

// Runs `body` with the beam table released on a large log, then reads it back.
void with_beam_table_released(Run& run, const std::function<void()>& body) {
  const bool release = run.log.next_record > kBeamReleaseRecord;
  if (release) run.beams.records.clear();
  body();
  if (release) read_beam_table(run);
}

}  // namespace

PerBand point_table_for(const std::string& contest_code) {
  PerBand points{};
  for (int code = 1; code <= 11; ++code) {
    if (contest_code != std::to_string(code)) continue;
    for (int b = 1; b <= kBandCount; ++b) points[b] = kPointTable[code][b];
  }
  return points;
}

void set_point_table(Run& run, const std::string& contest_code) {
  for (int code = 1; code <= 11; ++code) {
    if (contest_code == std::to_string(code))
      run.score.points_per_qso = point_table_for(contest_code);
  }
}

void compute_score(Run& run) {
  compute_score(run.log, run.score);
}

void compute_score(const LogTables& log, ScoreState& s) {
  s.total_qsos = s.total_qso_points = s.total_grids = 0;
  for (int b = 1; b <= kBandCount; ++b) {
    s.qso_points[b] = log.qso_count[b] * s.points_per_qso[b];
    s.band_points[b] = s.qso_points[b] * log.grid_count[b];
    s.total_qsos += log.qso_count[b];
    s.total_qso_points += s.qso_points[b];
    s.total_grids += log.grid_count[b];
  }
  s.score = s.total_qso_points * s.total_grids;
}

void recount_totals(Run& run) {
  with_beam_table_released(run, [&] {
    con::Console& c = run.console;
    con::new_line(c);
    con::new_line(c);
    con::tab(c, 24);
    con::print(c, "Counting QSOs and Grids.....", End::kLine);
    count_qsos_and_grids(run.log);
    con::clear_screen(c);
  });
}

void count_qsos_and_grids(LogTables& log) {
  log.qso_count.fill(0);
  log.grid_count.fill(0);
  for (int b = 1; b <= kBandCount; ++b) {
    if (log.band_in_use[b] == 1) count_band(log, b);
  }
}

void show_summary(Run& run) {
  with_beam_table_released(run, [&] {
    con::Console& c = run.console;
    const ScoreState& s = run.score;
    con::clear_screen(c);
    compute_score(run);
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
    con::new_line(c);
    con::print_bar(c, 15, " Hit any key to continue ");
    con::wait_key(c);
    con::clear_screen(c);
  });
}

}  // namespace kestrel
