// Positions of one station on real nats-servers, each a StationNet with its
// own LOG table, driven the way the logger drives it: a QSO saved, then
// sent; the news taken whenever the client's descriptor wakes.
#pragma once

#include <poll.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "harness/nats_servers.h"
#include "net/station_net.h"

namespace kestrel {

inline const QsoRecord kTestHeader{"1993 June QSO Party", "06/12", "2"};
inline const char* kTestCall = "Q1ZZ";  // the call of the export's NAME.DAT

struct TestPosition {
  std::unique_ptr<LogTables> log = std::make_unique<LogTables>();
  std::unique_ptr<StationNet> net;

  TestPosition(const std::string& name, const std::string& urls,
               const NetCredentials& credentials = {}, const QsoRecord& header = kTestHeader) {
    log->records[kHeaderRecord] = header;
    log->next_record = kFirstQsoRecord;
    log->band_in_use[2] = log->band_in_use[4] = 1;
    NetSettings settings;
    settings.urls = net_urls(urls);
    settings.credentials = credentials;
    settings.position = name;
    settings.station = {kTestCall, header};
    settings.replicas = static_cast<int>(settings.urls.size());
    net = join_station_net(settings);
  }
  // `mode` as the message carries it ("D:FT8", "R:CW"), "" when not known.
  void save(const std::string& band, const std::string& call, const std::string& grid_time,
            const std::string& mode = "") {
    const int record = log->next_record++;
    record_slot(*log, record) = {band, grid_time, call};
    send_saved_qso(*net, *log, record, {"19930612", grid_time.substr(4, 4) + "00", mode});
  }
  void take() { take_station_news(*net, *log, 0); }
  NetState state() const { return net->client->status().state; }
};

// How long a test waits for the net to get somewhere before it fails. The
// client pauses up to 15 s between tries after failed ones, and a server
// restarted from its storage or a cluster electing leaders on a machine
// running the whole suite at once can fail several tries first: the wait
// must outlast the longest pause after that. A test that passes waits only
// as long as the net takes.
inline constexpr std::chrono::seconds kNetDeadline{60};

// Takes every position's news until `done` holds; false after the deadline.
inline bool wait_until(const std::function<bool()>& done, std::vector<TestPosition*> positions,
                       std::chrono::milliseconds deadline = kNetDeadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (true) {
    for (TestPosition* p : positions) p->take();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::vector<pollfd> fds;
    for (TestPosition* p : positions) fds.push_back({p->net->client->wake_descriptor(), POLLIN, 0});
    poll(fds.data(), fds.size(), 50);
  }
}

}  // namespace kestrel
