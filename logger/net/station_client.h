// The station net's client: a thread of its own that connects to the NATS
// servers, finds or makes the station's JetStream stream, replays it and
// then follows it, sends this position's messages with their message ids,
// and comes back by itself with a growing pause after a fault. It never
// touches the screen: the logger waits on wake_descriptor() beside the
// keyboard and takes the news on its own thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/credentials.h"
#include "net/station_message.h"

namespace kestrel {

struct NetSettings {
  std::vector<std::string> urls;  // nats://HOST:PORT or tls://HOST:PORT
  NetCredentials credentials;
  std::string position;
  StationKey station;
  // How many servers keep the stream when this position makes it: one a
  // server named, three at most.
  int replicas = 1;
};

// "nats://a:4222,nats://b:4222" into its URLs; empty when one is not a
// nats:// or tls:// URL with a host and a port.
std::vector<std::string> net_urls(const std::string& list);

enum class NetState {
  kConnecting,  // never connected yet
  kOffline,     // the servers are gone; trying again
  kReplaying,   // connected, the stream not yet read to its end
  kOnline,      // connected and following the stream
  kRefused,     // the stream is another station's or contest's: no more tries
};

struct NetStatus {
  NetState state = NetState::kConnecting;
  std::string refusal;  // why, in one line, when refused
  int connects = 0;     // times connected
  int sent = 0;         // messages the stream acknowledged
  std::string fault;    // the last fault, in one line
};

// What came since the last take, in the order it came.
struct NetNews {
  std::vector<std::string> stream;   // the stream's messages, in stream order
  std::vector<std::string> beacons;  // the other positions' beacons
  bool caught_up = false;            // a connect's replay has reached the stream's end
};

class StationClient {
 public:
  explicit StationClient(NetSettings settings);
  ~StationClient();
  StationClient(const StationClient&) = delete;
  StationClient& operator=(const StationClient&) = delete;

  // Readable when news came; take_news() empties it.
  int wake_descriptor() const;
  NetNews take_news();
  NetStatus status() const;
  // The messages to send, in order: `replace` puts them in place of what
  // waits (a new plan after a replay or a log change). Nothing is sent
  // before the first plan after each connect.
  void send(const std::vector<StationMessage>& messages, bool replace);
  // This position's beacon, sent now and then while connected; with
  // `send_now` (a change the others should hear of soon) at once too.
  void set_beacon(const StationMessage& beacon, bool send_now = false);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// The whole stream of a station, read once (the export): its messages in
// stream order, or false and a one-line error.
bool read_station_stream(const NetSettings& settings, std::vector<std::string>& messages,
                         std::string& error);

}  // namespace kestrel
