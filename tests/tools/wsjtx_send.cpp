// wsjtx_send: sends WSJT-X's messages to a logging program, for tests and
// measurements by hand.
//   wsjtx_send ADDRESS:PORT [--every SECONDS --for SECONDS] MESSAGE...
// MESSAGE: heartbeat, decode, or qso|short|adif|pair:CALL,GRID,HZ[,MODE]
// (type 5, type 5 stopping after Date & Time On, type 12, or both).
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "datagrams.h"
#include "harness/wsjtx_datagrams.h"

namespace {

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(by); at != std::string::npos; at = text.find(by, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The datagrams of one MESSAGE argument; none when it is not one.
std::vector<std::string> datagrams_of(const std::string& message) {
  if (message == "heartbeat") return {harness::wsjtx_heartbeat()};
  if (message == "decode") return {harness::wsjtx_decode("CQ Q1AW FN20")};
  const size_t colon = message.find(':');
  if (colon == std::string::npos) return {};
  const std::string kind = message.substr(0, colon);
  const std::vector<std::string> fields = split(message.substr(colon + 1), ',');
  if (fields.size() < 3) return {};
  harness::WsjtxQso q;
  q.call = fields[0];
  q.grid = fields[1];
  q.frequency_hz = std::stoull(fields[2]);
  if (fields.size() > 3) q.mode = fields[3];
  q.time_off = static_cast<int64_t>(std::time(nullptr));
  q.time_on = q.time_off - 60;
  if (kind == "qso") return {harness::wsjtx_qso_logged(q)};
  if (kind == "short") return {harness::wsjtx_qso_logged(q, true)};
  if (kind == "adif") return {harness::wsjtx_logged_adif(q)};
  if (kind == "pair") return {harness::wsjtx_qso_logged(q), harness::wsjtx_logged_adif(q)};
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string address;
  int port = 0;
  if (args.empty() || !con::parse_address_and_port(args[0], address, port)) {
    std::fprintf(stderr, "usage: wsjtx_send ADDRESS:PORT [--every S --for S] MESSAGE...\n");
    return 2;
  }
  double every = 0, lasting = 0;
  std::vector<std::string> datagrams;
  for (size_t i = 1; i < args.size(); ++i) {
    if ((args[i] == "--every" || args[i] == "--for") && i + 1 < args.size()) {
      (args[i] == "--every" ? every : lasting) = std::stod(args[i + 1]);
      ++i;
      continue;
    }
    const std::vector<std::string> these = datagrams_of(args[i]);
    if (these.empty()) {
      std::fprintf(stderr, "wsjtx_send: not a message: %s\n", args[i].c_str());
      return 2;
    }
    datagrams.insert(datagrams.end(), these.begin(), these.end());
  }
  const auto start = std::chrono::steady_clock::now();
  long sent = 0;
  for (auto next = start;; next += std::chrono::microseconds(static_cast<long>(every * 1e6))) {
    std::this_thread::sleep_until(next);
    for (const std::string& d : datagrams) sent += harness::send_datagram(address, port, d);
    if (every <= 0 ||
        std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(lasting))
      break;
  }
  std::printf("wsjtx_send: %ld datagrams sent to %s:%d\n", sent, address.c_str(), port);
  return 0;
}
