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
};

}  // namespace kestrel
