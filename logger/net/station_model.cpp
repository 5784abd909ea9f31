// The station's QSOs by position and generation, the plan of what to send,
// and the station's totals.
#include "net/station_model.h"

#include <set>
#include <utility>

namespace kestrel {
namespace {

// Date, time and mode are left out, so a difference in those alone does not make two QSOs differ.
bool same_qso(const QsoRecord& a, const QsoRecord& b) {
  return a.band == b.band && a.grid_time == b.grid_time && a.call == b.call;
}

// Moves a position on to a newer generation: its earlier records go.
bool reach_generation(PositionLog& position, int generation) {
  // Equal counts as not newer, so a repeated message of the current generation does not clear the
  // records.
  if (generation <= position.generation) return false;
  position.generation = generation;
  position.qsos.clear();
  return true;
}

}  // namespace

Taken take_message(StationModel& station, const StationMessage& message, double now) {
  // Makes an entry at the first message of any kind, so a position known only from its beacon is
  // present with no QSOs.
  PositionLog& position = station.positions[message.position];
  // Handled before the generation test, since a beacon carries generation 0 and would be taken for
  // an old one.
  if (message.kind == StationMessageKind::kHere) {
    position.band_in_use = message.qso.band;
    position.to_send = message.to_send;
    position.heard_at = now;
    return Taken::kBeacon;
  }
  if (message.generation < position.generation) return Taken::kOlderGeneration;
  // Read before reach_generation() changes it. The first generation heard of a position replaces
  // nothing and is not reported as new.
  const bool had_one = position.generation > 0;
  // The call stands first so that the position moves on even when `had_one` is false.
  const bool newer = reach_generation(position, message.generation) && had_one;
  if (newer) ++station.changes;
  if (message.kind == StationMessageKind::kGeneration)
    return newer ? Taken::kNewGeneration : Taken::kAlreadyHeld;
  // The first message for a record number stays; a later one in the same generation does not
  // overwrite it.
  auto [held, added] = position.qsos.try_emplace(message.record, message);
  if (!added) return newer ? Taken::kNewGeneration : Taken::kAlreadyHeld;
  ++station.changes;
  return newer ? Taken::kNewGeneration : Taken::kAdded;
}

void take_text(StationModel& station, std::string_view text, double now) {
  const std::optional<StationMessage> message = decode_message(text);
  if (message)
    take_message(station, *message, now);
  else
    ++station.malformed;
}

// A negative time means no beacon has come yet. QSOs do not count as being heard, only beacons set
// the time.
bool is_heard(const PositionLog& position, double now) {
  return position.heard_at >= 0 && now - position.heard_at <= kHeardForSeconds;
}

// Goes on with the present generation only if every QSO the stream holds for this position matches
// the log. With records 2 and 3 held in generation 2 and a log up to 5, the plan is 4 and 5 in
// generation 2; if record 3 was edited, it is 2 to 5 in generation 3.
SendingPlan sending_plan(const StationModel& station, const LogTables& own_log) {
  SendingPlan plan;
  const auto own = station.positions.find(station.own_position);
  bool prefix = own != station.positions.end() && own->second.generation > 0;
  if (prefix) {
    for (const auto& [record, message] : own->second.qsos) {
      // A held record beyond the log's end means the log got shorter, which also needs a new
      // generation. This test must precede the look into `records`.
      if (record >= own_log.next_record || !same_qso(message.qso, own_log.records[record])) {
        prefix = false;
        break;
      }
    }
  }
  if (own != station.positions.end()) plan.generation = own->second.generation + (prefix ? 0 : 1);
  plan.new_generation = !prefix;
  for (int r = kFirstQsoRecord; r < own_log.next_record && r <= kLastRecord; ++r) {
    // `own` may be the end iterator, but then `prefix` is false and it is not followed.
    if (!prefix || !own->second.qsos.count(r)) plan.records.push_back(r);
  }
  return plan;
}

// The result points to QSOs inside `station`, so it must be used before the model changes.
std::vector<StationQso> others_with_call(const StationModel& station, std::string_view call) {
  std::vector<StationQso> found;
  for (const auto& [name, position] : station.positions) {
    if (name == station.own_position) continue;
    for (const auto& [record, message] : position.qsos) {
      if (message.qso.call == call) found.push_back({name, &message.qso});
    }
  }
  return found;
}

std::vector<StationQso> others_qsos(const StationModel& station) {
  std::vector<StationQso> found;
  for (const auto& [name, position] : station.positions) {
    if (name == station.own_position) continue;
    for (const auto& [record, message] : position.qsos) found.push_back({name, &message.qso});
  }
  return found;
}

// A plain sum: a call worked by two positions counts twice here, but once per band in
// station_totals().
int others_qso_total(const StationModel& station) {
  int total = 0;
  for (const auto& [name, position] : station.positions) {
    if (name != station.own_position) total += static_cast<int>(position.qsos.size());
  }
  return total;
}

// This position's QSOs come from its own log and the others' from the stream, so its own are not
// taken from both.
StationTotals station_totals(const StationModel& station, const LogTables& own_log) {
  StationTotals totals;
  std::set<std::pair<int, std::string>> calls;
  std::set<std::pair<int, std::string>> grids;
  auto count = [&](const QsoRecord& qso) {
    const int band = band_index_of(own_log, qso.band);
    // A band text that gives index 0 is left out of all totals.
    if (band == 0) return;
    totals.band_in_use[band] = 1;
    // insert() reports true only the first time, so a call counts once per band across all
    // positions.
    if (calls.insert({band, qso.call}).second) ++totals.qsos[band];
    const std::string grid = grid_of(qso);
    if (is_grid(grid) && grids.insert({band, grid}).second) ++totals.grids[band];
  };
  for (int r = kFirstQsoRecord; r < own_log.next_record && r <= kLastRecord; ++r)
    count(own_log.records[r]);
  for (const StationQso& q : others_qsos(station)) count(*q.qso);
  // Adds bands the own log marks as in use although no QSO was counted on them.
  for (int band = 1; band <= kBandCount; ++band) {
    if (own_log.band_in_use[band]) totals.band_in_use[band] = 1;
  }
  return totals;
}

}  // namespace kestrel
