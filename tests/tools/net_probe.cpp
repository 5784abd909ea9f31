// Measures the station net on this machine against a running nats-server
// (scripts/measure_net.sh starts one): the time from a QSO's save at one
// position to its place in every other position's duplicate check, with
// several positions each logging a QSO a second; the join of a position to
// a long stream; the processor time of a connected idle position.
#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/station_net.h"

namespace {

using Clock = std::chrono::steady_clock;
using kestrel::LogTables;
using kestrel::StationNet;

double seconds_since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// One logging position, with a log and a net connection of its own; several live in this one
// process. The pairs in seen need the name because every position numbers its records from the
// same first one.
struct Position {
  std::string name;
  std::unique_ptr<LogTables> log = std::make_unique<LogTables>();
  std::unique_ptr<StationNet> net;
  std::set<std::pair<std::string, int>> seen;  // others' QSOs in its dupe check
};

// Each measurement on a stream of its own: a start date of its own.
kestrel::NetSettings settings_for(const std::string& url, const std::string& name,
                                  const std::string& start) {
  kestrel::NetSettings s;
  s.urls = kestrel::net_urls(url);
  s.position = name;
  s.station = {"Q1ZZ", {"1993 June QSO Party", start, "2"}};
  return s;
}

// The header record carries the same contest, start date and third field as the settings, so log
// and net describe one contest. The position may not be online yet on return: wait_online() sees
// to that.
std::unique_ptr<Position> join(const std::string& url, const std::string& name,
                               const std::string& start) {
  auto p = std::make_unique<Position>();
  p->name = name;
  p->log->records[kestrel::kHeaderRecord] = {"1993 June QSO Party", start, "2"};
  p->log->next_record = kestrel::kFirstQsoRecord;
  p->log->band_in_use[2] = 1;
  p->net = kestrel::join_station_net(settings_for(url, name, start));
  return p;
}

// Writes the QSO into the log first, then hands its record number to the net. The call is made
// from n so that each differs: 7 gives Q0A0007 and 12345 gives Q1A2345, repeating only after
// 100,000.
void save(Position& p, int n) {
  const int r = p.log->next_record++;
  char call[16];
  std::snprintf(call, sizeof call, "Q%dA%04d", n / 10000 % 10, n % 10000);
  kestrel::record_slot(*p.log, r) = {"144", "FN201800 ", call};
  kestrel::send_saved_qso(*p.net, *p.log, r, {"19930612", "180000", ""});
}

// Sorts a copy, so the caller's order stays. Of 200 values, 0.99 takes index 198, and 1.0 would
// give 200, which is held to 199, the longest. An empty list gives 0.
double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// Each round takes the news of every position, even after one was found offline, so that all of
// them move forward together.
bool wait_online(std::vector<std::unique_ptr<Position>>& ps, double seconds) {
  const auto start = Clock::now();
  while (seconds_since(start) < seconds) {
    bool all = true;
    for (auto& p : ps) {
      kestrel::take_station_news(*p->net, *p->log, 0);
      all = all && p->net->client->status().state == kestrel::NetState::kOnline;
    }
    if (all) return true;
    poll(nullptr, 0, 20);
  }
  return false;
}

int latency(const std::string& url, int positions, double seconds) {
  std::vector<std::unique_ptr<Position>> ps;
  for (int i = 0; i < positions; ++i) ps.push_back(join(url, "P" + std::to_string(i + 1), "06/12"));
  if (!wait_online(ps, 20)) return std::puts("latency: positions not online"), 1;
  std::map<std::pair<std::string, int>, Clock::time_point> saved_at;
  std::vector<double> delays;
  const auto start = Clock::now();
  int next = 0;  // QSOs a second from each, their saves spread over the second
  // Two seconds more than the saves take, so that the last QSOs have time to arrive.
  while (seconds_since(start) < seconds + 2) {
    // With 4 positions, QSO number 6 is due at 1.5 s and falls to the third position. One save at
    // most is made per pass, and the poll below waits no more than 5 ms, which keeps saves close
    // to their time.
    const double due = static_cast<double>(next) / positions;
    if (due <= seconds && seconds_since(start) >= due) {
      Position& p = *ps[static_cast<size_t>(next % positions)];
      // Must come before save(), which moves next_record on: here it is still the number this QSO
      // will get, and the clock then covers the save itself.
      saved_at[{p.name, p.log->next_record}] = Clock::now();
      save(p, next++);
    }
    std::vector<pollfd> fds;
    // One entry for each position in the order of ps; the loop below relies on the shared index.
    for (auto& p : ps) fds.push_back({p->net->client->wake_descriptor(), POLLIN, 0});
    poll(fds.data(), fds.size(), 5);
    for (size_t i = 0; i < ps.size(); ++i) {
      if (!fds[i].revents) continue;
      Position& p = *ps[i];
      kestrel::take_station_news(*p.net, *p.log, 0);
      for (const auto& [name, held] : p.net->model.positions) {
        if (name == p.name) continue;
        for (const auto& [record, m] : held.qsos) {
          // The model is walked whole each time, so seen makes each QSO count once for each
          // receiving position.
          if (!p.seen.insert({name, record}).second) continue;
          // A QSO on the stream that this run did not save has no start time and is left out.
          const auto at = saved_at.find({name, record});
          if (at != saved_at.end())
            delays.push_back(std::chrono::duration<double>(Clock::now() - at->second).count());
        }
      }
    }
  }
  // Each QSO should reach every position but its own: 4 positions over 10 s make 41 saves, as the
  // one due at exactly 10 s counts too, and so 123 arrivals. Any other number makes the exit
  // status 1.
  const size_t expected = static_cast<size_t>(next) * static_cast<size_t>(positions - 1);
  std::printf(
      "latency: %d positions, %d QSOs in %.0f s; %zu of %zu arrivals in others' dupe checks: "
      "median %.1f ms, 99th percentile %.1f ms, longest %.1f ms\n",
      positions, next, seconds, delays.size(), expected, 1000 * percentile(delays, 0.5),
      1000 * percentile(delays, 0.99), 1000 * percentile(delays, 1.0));
  return delays.size() == expected ? 0 : 1;
}

// A LOG file holds some 1,100 QSOs: the stream's QSOs come from several
// positions.
int join_time(const std::string& url, int qsos) {
  constexpr int kPerPosition = 1000;
  std::vector<std::unique_ptr<Position>> ps;
  // Rounds up: 2,500 QSOs take three positions, the last with 500.
  for (int i = 0; i * kPerPosition < qsos; ++i)
    ps.push_back(join(url, "P" + std::to_string(i + 1), "06/13"));
  if (!wait_online(ps, 20)) return std::puts("join: positions not online"), 1;
  for (int n = 0; n < qsos; ++n) save(*ps[static_cast<size_t>(n / kPerPosition)], n);
  const auto sent_start = Clock::now();
  // The stream has to be full before the late position joins, or its time would include the
  // senders' work. The 120 s are shared by all positions.
  for (auto& p : ps) {
    while (kestrel::qsos_to_send(*p->net, *p->log) > 0 && seconds_since(sent_start) < 120) {
      pollfd fd{p->net->client->wake_descriptor(), POLLIN, 0};
      poll(&fd, 1, 20);
      kestrel::take_station_news(*p->net, *p->log, 0);
    }
  }
  // Started before join(), so connecting is part of the time.
  const auto start = Clock::now();
  auto late = join(url, "LATE", "06/13");
  // LATE saves nothing, so the others' total is the whole stream. After 60 s the loop gives up,
  // and the line printed shows how many had come.
  while (kestrel::others_qso_total(late->net->model) < qsos && seconds_since(start) < 60) {
    pollfd fd{late->net->client->wake_descriptor(), POLLIN, 0};
    poll(&fd, 1, 20);
    kestrel::take_station_news(*late->net, *late->log, 0);
  }
  std::printf("join: a position joining a stream of %d QSOs has them all in %.0f ms\n",
              kestrel::others_qso_total(late->net->model), 1000 * seconds_since(start));
  return 0;
}

int idle(const std::string& url, double seconds) {
  std::vector<std::unique_ptr<Position>> ps;
  ps.push_back(join(url, "P9", "06/14"));
  if (!wait_online(ps, 20)) return std::puts("idle: position not online"), 1;
  rusage before{}, after{};
  // Taken once online, so the cost of connecting is left out. RUSAGE_SELF covers all threads of
  // the process, the net client's included.
  getrusage(RUSAGE_SELF, &before);
  const auto start = Clock::now();
  while (seconds_since(start) < seconds) {
    pollfd fd{ps[0]->net->client->wake_descriptor(), POLLIN, 0};
    poll(&fd, 1, 1000);  // as the logger's key wait: a second at most
    kestrel::take_station_news(*ps[0]->net, *ps[0]->log, 0);
  }
  getrusage(RUSAGE_SELF, &after);
  // User and system time together, in seconds.
  auto cpu = [](const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
  };
  // Divides by the time really passed, since the last wait can run up to a second past the end.
  std::printf("idle: a connected idle position used %.3f %% of a core over %.0f s\n",
              100 * (cpu(after) - cpu(before)) / seconds_since(start), seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: net_probe URL latency POSITIONS SECONDS | join QSOS | idle SECONDS\n",
               stderr);
    return 2;
  }
  const std::string url = argv[1], what = argv[2];
  // The first number is positions, QSOs or seconds, depending on the measurement; only latency
  // uses the second. One left out counts as 0.
  const double a = argc > 3 ? std::atof(argv[3]) : 0, b = argc > 4 ? std::atof(argv[4]) : 0;
  if (what == "latency") return latency(url, static_cast<int>(a), b);
  if (what == "join") return join_time(url, static_cast<int>(a));
  if (what == "idle") return idle(url, a);
  return 2;
}
