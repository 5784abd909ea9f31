// The logging screen's side of the station net: the position joins when
// logging begins, takes the net's news at every poll of the keyboard (never
// drawing there), judges calls and grids against the whole station, sends
// each QSO after its LOG append, and shows how the net stands.
#pragma once

#include <string>
#include <vector>

#include "logging/logging_steps.h"
#include "net/station_model.h"

namespace kestrel {

bool on_station_net(const Run& run);
// With --net: the station of NAME.DAT and the log's header, joined now.
void join_station_net_now(Run& run);
// The news of the net, at a poll of the keyboard.
void take_net_news(Run& run);
// At the loop top: the band in use, for the other positions' ST.
void tell_station_band(Run& run);

// The other positions' QSOs with the call; the last on the band, when
// there is one, makes it a duplicate at this position too.
struct StationWorked {
  std::vector<StationQso> qsos;
  const StationQso* duplicate = nullptr;
};
StationWorked station_worked(const Run& run, const std::string& call, const std::string& band);
// "Worked on 144 MHz at 6M 1832"
std::string worked_at_text(const StationQso& q);
// True when another position has logged the grid on the band.
bool station_has_grid(const Run& run, const std::string& band, const std::string& grid);
// The station's grids on the band: the next new grid's number is one more.
int station_grid_count(const Run& run, int band_index);
// After the LOG append of `record`: `moment` the clock's seconds since 1970
// of its save in real time, 0 after the contest (no moment).
// `qso` says how it was made (WSJT-X's mode or the rig's).
void net_qso_saved(Run& run, int record, int64_t moment, const NewQso& qso);
// After a log change: the whole log again, as a new generation.
void net_log_changed(Run& run);
// The log WSJT-X's decodes are judged against: this position's alone, and
// with --net the station's (this position's QSOs, then the others').
const LogTables& station_log(Run& run);
// After this position's log changed (a QSO saved, a log change).
void station_log_changed(Run& run);
// The station's score, counted as the status line shows it.
long long station_score(const Run& run);
// Row 24, when the net has something to say and the digital QSOs do not;
// the lines of QSOs another position logged at the same time as this one.
void draw_net_lines(Run& run);
// The command ST: each position with its band, QSOs, last QSO and whether
// it is heard, and at this one the QSOs still to send.
Redraw show_station_listing(Run& run);
// The Q summary's lines below the score: the station's and this position's.
void print_station_summary(Run& run);

}  // namespace kestrel
