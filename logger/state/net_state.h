// What the logger keeps of the station net: the position's options from the
// command line and, once logging has begun, its place on the net.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/credentials.h"
#include "net/station_net.h"

namespace kestrel {

// --net, --position and --net-credentials; no URLs: the position logs alone.
struct NetOptions {
  std::vector<std::string> urls;
  std::string position;
  NetCredentials credentials;
};

struct StationNetState {
  NetOptions options;
  std::unique_ptr<StationNet> net;  // null while logging alone
  std::string row_shown;            // row 24's text as last drawn
  // QSOs another position logged on a band where this one has them too,
  // for the message rows, and those shown already.
  std::vector<std::string> same_qsos;
  std::set<std::string> same_qsos_noted;
  // This position's QSOs and then the other positions', one log to judge
  // WSJT-X's decodes against: built again only when the station's QSOs
  // have changed since, never for each decode.
  LogTables station_log;
  int station_log_changes = -1;  // the model's count of changes it was built at
  bool station_log_stale = true;
};

}  // namespace kestrel
