// A position on the station net, as the logger holds it: the client, what
// the stream told of the station, and the rules between them: the plan
// sent after each replay, a saved QSO sent, the whole log sent again after
// a change, and the row that says how the net stands.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/log_tables.h"
#include "net/station_client.h"
#include "net/station_model.h"

namespace kestrel {

struct StationNet {
  std::unique_ptr<StationClient> client;
  StationModel model;
  // The clock's UTC date (yyyymmdd) and time (hhmmss), and how it was made
  // (StationMessage::mode), of the QSOs saved in this run and of those the
  // stream holds, by the QSO's three fields (a log change moves records,
  // not QSOs).
  struct Saved {
    std::string date, time, mode;
  };
  std::map<std::string, Saved> moments;
  int plan_generation = 0;  // the generation sent in; 0 before the first plan
  // The band this position is on, for its beacon; until it is told, the
  // band of its last QSO.
  std::string band_in_use;
};

// Starts the client for the position.
std::unique_ptr<StationNet> join_station_net(NetSettings settings);

// Takes what the client brought (at a wake of its descriptor, or any
// time): the stream's messages into the model and, after a replay, the
// plan of what this position sends. True when the station's QSOs changed.
bool take_station_news(StationNet& net, const LogTables& own_log, double now);

// The band the position is on now (a band typed or followed from the rig):
// its beacon tells the others when it changes.
void tell_band_in_use(StationNet& net, const LogTables& own_log, const std::string& band);

// After the LOG append of record `record`: sends it in the generation of
// the plan (before the first plan the replay's plan will hold it).
void send_saved_qso(StationNet& net, const LogTables& own_log, int record,
                    const StationNet::Saved& saved);
// After a log change: the whole log again, as the plan finds it.
void send_log_again(StationNet& net, const LogTables& own_log);

// The QSOs of this position the stream does not hold yet.
int qsos_to_send(const StationNet& net, const LogTables& own_log);
// The row of the logging screen: "Station net: offline, 3 QSOs to send",
// empty while all is well.
std::string net_status_row(const StationNet& net, const LogTables& own_log);

}  // namespace kestrel
