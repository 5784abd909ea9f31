// The station net on the logging screen: joining, the news, the station's
// judgements, the sending after a save, row 24 and the ST listing.
#include "logging/station_net.h"

#include <poll.h>

#include <cstdio>

#include "colours.h"
#include "console.h"
#include "data/qso_index.h"
#include "digital/received_qso.h"
#include "logging/band_activity.h"
#include "logging/rig.h"
#include "score/score.h"

namespace kestrel {
namespace {

using con::End;

// The console backend's clock. take_station_news and is_heard are both given this reading, so the
// times one stores and the other compares share a time base.
double steady_now(const Run& run) {
  return run.console.backend.now();
}

// Follows the net pointer without a test, so on_station_net must hold first. station_grid_count
// and station_score make no test of their own and leave that to their callers.
StationModel& model(Run& run) {
  return run.station_net.net->model;
}
const StationModel& model(const Run& run) {
  return run.station_net.net->model;
}

// Another position logged a call on a band this position has too: both
// QSOs stand (each was new where it was logged); the message rows say so.
void note_same_qsos(Run& run) {
  StationNetState& s = run.station_net;
  for (const StationQso& q : others_qsos(model(run))) {
    // 0 means this position has no QSO with the call on that band, so there is nothing to tell.
    if (last_qso_on_band(run.log, q.qso->call, q.qso->band) == 0) continue;
    const std::string line = q.qso->call + " on " + q.qso->band + " MHz also logged at " +
                             q.position + " " + time_of(*q.qso);
    // The set keeps the line after draw_net_lines has emptied the list. Each scan goes over all of
    // the others' QSOs again, and without the set the same line would come back with every piece
    // of news.
    if (s.same_qsos_noted.insert(line).second) s.same_qsos.push_back(line);
  }
}

}  // namespace

bool on_station_net(const Run& run) {
  return run.station_net.net != nullptr;
}

void join_station_net_now(Run& run) {
  StationNetState& s = run.station_net;
  // No servers were given, or the position has joined already: a second call changes nothing.
  if (s.options.urls.empty() || s.net) return;
  NetSettings settings;
  settings.urls = s.options.urls;
  settings.credentials = s.options.credentials;
  settings.position = s.options.position;
  // The call and the header record identify the station's stream, so the log must be loaded with
  // its header before this runs.
  settings.station = {run.station.call, run.log.records[kHeaderRecord]};
  // One copy of the stream per server named; find_stream holds the number between 1 and 3, so five
  // servers still give 3.
  settings.replicas = static_cast<int>(settings.urls.size());
  s.net = join_station_net(settings);
  // The client's eventfd in the key wait.
  con::watch_peer(run.console, s.net->client->wake_descriptor(), POLLIN);
  // Whichever peer woke the wait, the net is asked for news. The callback keeps a reference to the
  // run, which must outlive it.
  run.console.peers_woke.push_back(
      [&run](const std::vector<con::ReadyPeer>&, bool) { take_net_news(run); });
}

void take_net_news(Run& run) {
  if (!on_station_net(run)) return;
  // The scans below go through all of the others' QSOs, so they are skipped when the news changed
  // nothing that take_station_news reports.
  if (!take_station_news(*run.station_net.net, run.log, steady_now(run))) return;
  note_same_qsos(run);
  // Another position's QSO may make a decode heard here a duplicate.
  band_watch_after_station_qsos(run);
}

void tell_station_band(Run& run) {
  if (on_station_net(run)) tell_band_in_use(*run.station_net.net, run.log, run.logging.band);
}

const LogTables& station_log(Run& run) {
  if (!on_station_net(run)) return run.log;
  StationNetState& s = run.station_net;
  // The merged copy is reused until this position's log is marked stale or the model's change
  // count moves on. A rebuild overwrites the same tables, so a reference from an earlier call then
  // shows the new contents.
  if (!s.station_log_stale && s.station_log_changes == model(run).changes) return s.station_log;
  s.station_log = run.log;
  LogTables& log = s.station_log;
  // The others' QSOs follow this position's own: with next_record 12 and three of theirs, they
  // take records 12 to 14 and next_record becomes 15.
  for (const StationQso& q : others_qsos(model(run))) record_slot(log, log.next_record++) = *q.qso;
  // Indexing waits for the last append, so that the lookups cover the added QSOs as well.
  index_log(log);
  s.station_log_changes = model(run).changes;
  s.station_log_stale = false;
  return log;
}

void station_log_changed(Run& run) {
  // Just marks the copy; the next station_log call does the rebuild, so several changes in a row
  // cost one.
  run.station_net.station_log_stale = true;
}

StationWorked station_worked(const Run& run, const std::string& call, const std::string& band) {
  StationWorked found;
  if (!on_station_net(run)) return found;
  found.qsos = others_with_call(model(run), call);
  for (const StationQso& q : found.qsos) {
    // A later match replaces an earlier one, so the last on the band stands. The pointer goes into
    // found.qsos: moving the struct keeps it good, but a copy would still point into the first
    // one's vector.
    if (q.qso->band == band) found.duplicate = &q;
  }
  return found;
}

std::string worked_at_text(const StationQso& q) {
  return "Worked on " + q.qso->band + " MHz at " + q.position + " " + time_of(*q.qso);
}

bool station_has_grid(const Run& run, const std::string& band, const std::string& grid) {
  if (!on_station_net(run)) return false;
  for (const StationQso& q : others_qsos(model(run))) {
    // The first four characters must equal the whole of `grid`: "FN32" can match, a six-character
    // locator cannot.
    if (q.qso->band == band && q.qso->grid_time.compare(0, 4, grid) == 0) return true;
  }
  return false;
}

int station_grid_count(const Run& run, int band_index) {
  return station_totals(model(run), run.log).grids[band_index];
}

void net_qso_saved(Run& run, int record, int64_t moment, const NewQso& qso) {
  if (!on_station_net(run)) return;
  // A moment of 0 gives an empty date and time instead of the first second of 1970.
  const std::string date = moment ? adif_date_of(moment) : "";
  const std::string time = moment ? adif_time_of(moment) : "";
  const std::string mode =
      qso.from_wsjtx ? station_mode_text(true, qso.wsjtx_mode) : station_mode_text(false, qso.mode);
  send_saved_qso(*run.station_net.net, run.log, record, {date, time, mode});
}

void net_log_changed(Run& run) {
  if (on_station_net(run)) send_log_again(*run.station_net.net, run.log);
}

long long station_score(const Run& run) {
  const StationTotals totals = station_totals(model(run), run.log);
  long long points = 0, grids = 0;
  for (int b = 1; b <= kBandCount; ++b) {
    // Points add up over the bands and are multiplied once by the sum of the bands' grids. With 10
    // QSOs at 1 point and 5 at 2, and 4 + 3 grids, the score is 20 x 7 = 140. Widening before the
    // product keeps it out of int range limits.
    points += static_cast<long long>(totals.qsos[b]) * run.score.points_per_qso[b];
    grids += totals.grids[b];
  }
  return points * grids;
}

void draw_net_lines(Run& run) {
  if (!on_station_net(run)) return;
  con::Console& c = run.console;
  StationNetState& s = run.station_net;
  const con::Screen& screen = c.screen;
  // The cursor and colours are put back at the end, so that the operator's typing goes on where it
  // was.
  const int saved_row = screen.row, saved_col = screen.col, fg = screen.fg, bg = screen.bg;
  // The digital QSOs' notice keeps row 24 while it has one.
  const std::string row =
      run.digital.notice.empty()
          ? net_status_row(*s.net, run.log).substr(0, static_cast<size_t>(rig_line_column(run) - 4))
          : "";
  // The row is painted when its text changes, not at every call. The text is cut to four less than
  // the rig's column: with the rig at 60 it has at most 56 characters, 58 with its blanks, and the
  // clearing stops at column 59.
  if (row != s.row_shown) {
    // Up to the rig's line, when there is one, which keeps its place.
    con::colour(c, con::kNormalText);
    print_at(c, kLoggingLayout.notice_row, 1, con::spaces(rig_line_column(run) - 1));
    if (!row.empty()) {
      con::colour(c, kTitleLine);
      print_at(c, kLoggingLayout.notice_row, 1, " " + row + " ");
    }
    s.row_shown = row;
  }
  con::colour(c, con::kNormalText);
  const int first = run.logging.top_offset + kLoggingLayout.first_message;
  for (size_t i = 0;
       i < s.same_qsos.size() && first + static_cast<int>(i) <= kLoggingLayout.last_message; ++i)
    print_at(c, first + static_cast<int>(i), 1, s.same_qsos[i]);
  // Emptied after drawing, so the next call does not paint the same lines again.
  s.same_qsos.clear();
  con::locate(c, saved_row, saved_col);
  con::colour(c, fg, bg);
}

Redraw show_station_listing(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  con::clear_screen(c);
  con::new_line(c);
  if (!on_station_net(run)) {
    con::print_line(c, 5, "This position is not on a station net (kestrel --net)");
  } else {
    StationNet& net = *run.station_net.net;
    const double now = steady_now(run);
    con::print_line(c, 5, "Station net: " + run.station.call);
    con::new_line(c);
    con::print_line(c, 5, "Position  Band   QSOs  Last QSO  Heard");
    con::print_line(c, 5, con::repeat('-', 40));
    for (const auto& [name, p] : net.model.positions) {
      const bool own = name == net.model.own_position;
      // This position's figures come from its own log, which may be ahead of what the net has
      // returned; the others' come from the model.
      const int qsos = own ? qso_total(run.log) : static_cast<int>(p.qsos.size());
      std::string band = p.band_in_use, last;
      if (own) band = run.logging.band;
      if (!p.qsos.empty()) last = time_of(p.qsos.rbegin()->second.qso);
      // Until its beacon is heard, a position's band is that of its last QSO.
      if (band.empty() && !p.qsos.empty()) band = p.qsos.rbegin()->second.qso.band;
      if (own && qsos > 0) last = time_of(run.log.records[last_qso_record(run.log)]);
      char row[96];
      // The temporary string behind c_str() lives until this call ends. A row longer than 95
      // characters is cut.
      std::snprintf(
          row, sizeof row, "%-8s  %-5s %5d  %-8s  %s", name.c_str(), band.c_str(), qsos,
          last.c_str(),
          own ? ("this position, " + std::to_string(qsos_to_send(net, run.log)) + " to send")
                    .c_str()
              : (is_heard(p, now) ? "heard" : "not heard"));
      con::print_line(c, 5, row);
    }
    // Until the model has an entry for this position, its row is made from the log alone, so that
    // it is listed either way.
    if (!net.model.positions.count(net.model.own_position)) {
      char row[96];
      std::snprintf(row, sizeof row, "%-8s  %-5s %5d  %-8s  this position, %d to send",
                    net.model.own_position.c_str(), run.logging.band.c_str(), qso_total(run.log),
                    "", qsos_to_send(net, run.log));
      con::print_line(c, 5, row);
    }
    if (net.model.malformed > 0)
      con::print_line(c, 5, std::to_string(net.model.malformed) + " messages could not be read");
  }
  con::new_line(c);
  con::print_bar(c, 15, " Hit any key to continue ");
  con::wait_key(c);
  con::clear_screen(c);
  // The listing has wiped the logging screen, so the caller has to draw all of it again.
  return Redraw::kWholeScreen;
}

void print_station_summary(Run& run) {
  if (!on_station_net(run)) return;
  con::Console& c = run.console;
  con::print_line(c, 20,
                  "Station = " + con::thousands(static_cast<double>(station_score(run))) +
                      "  all positions, " +
                      std::to_string(qso_total(run.log) + others_qso_total(model(run))) + " QSOs");
}

}  // namespace kestrel
