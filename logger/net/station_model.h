// What a position knows of its station: every position's QSOs as the
// stream holds them (the newest generation of each position's log), the
// beacons heard, and what this position still has to send. Plain data and
// pure rules; the client feeds it and the logger asks it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/log_tables.h"
#include "net/station_message.h"

namespace kestrel {

// A position's log as the stream holds it: the QSOs of its newest
// generation by record number.
struct PositionLog {
  int generation = 0;
  std::map<int, StationMessage> qsos;
  // Its beacon: the band in use, its QSOs still to send, when last heard
  // (seconds on the caller's steady clock; negative: never).
  std::string band_in_use;
  int to_send = 0;
  double heard_at = -1;
};

struct StationModel {
  std::string own_position;
  std::map<std::string, PositionLog> positions;  // this position's too, as the stream holds it
  int malformed = 0;                             // messages skipped, never read
  int changes = 0;                               // grows with every change of the station's QSOs
};

enum class Taken {
  kAdded,            // a QSO not held before
  kNewGeneration,    // a position's newer generation: its earlier records are gone
  kAlreadyHeld,      // the same record again (a resend): nothing changes
  kOlderGeneration,  // a record its position has since replaced
  kBeacon,
};
Taken take_message(StationModel& station, const StationMessage& message, double now);
// A message from the stream or a beacon as it came; a malformed one is counted.
void take_text(StationModel& station, std::string_view text, double now);

// A position is heard while its beacons keep coming.
constexpr double kHeardForSeconds = 30;
bool is_heard(const PositionLog& position, double now);

// What this position sends so that the stream holds its log: when the
// stream's newest generation of it is a prefix of the LOG file (record by
// record the same), the records the stream lacks, in that generation;
// otherwise (a log changed, or nothing in the stream yet) a new generation
// with every record.
struct SendingPlan {
  int generation = 1;
  bool new_generation = true;
  std::vector<int> records;
};
SendingPlan sending_plan(const StationModel& station, const LogTables& own_log);

// One QSO of another position, for the station's judgements.
struct StationQso {
  std::string position;
  const QsoRecord* qso;
};
// The other positions' QSOs with this call sign, in position and log order.
std::vector<StationQso> others_with_call(const StationModel& station, std::string_view call);
// The other positions' QSOs, in position and log order.
std::vector<StationQso> others_qsos(const StationModel& station);
int others_qso_total(const StationModel& station);

// The station's totals by band of this position's table: each call counted
// once on a band and each grid once on a band, whichever position logged it.
struct StationTotals {
  PerBand qsos{};
  PerBand grids{};
  PerBand band_in_use{};
};
StationTotals station_totals(const StationModel& station, const LogTables& own_log);

}  // namespace kestrel
