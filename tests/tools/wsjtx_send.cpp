// wsjtx_send: sends WSJT-X's messages to a logging program, for tests and
// measurements by hand, from a socket of its own, and prints the replies
// that come back to it, one line each ("highlight Q1AW #B00000 #FFFFFF
// last", "clear Q1AW", "location FN43").
//   wsjtx_send ADDRESS:PORT [--id ID] [--every SECONDS --for SECONDS]
//              [--replies MS] MESSAGE...
// MESSAGE: heartbeat, decode, or qso|short|adif|pair:CALL,GRID,HZ[,MODE]
// (type 5, type 5 stopping after Date & Time On, type 12, or both);
// status:HZ[,SPECIAL] (type 1 on that dial frequency, in the special
// operating activity numbered SPECIAL, 1 NA VHF contest by default);
// "decode:TEXT[,SNR]" (type 2 of that message, decoded now). --replies
// waits for replies until MS milliseconds pass without one.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "datagrams.h"
#include "harness/wsjtx_band_activity.h"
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

uint32_t ms_since_midnight() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                               86'400'000);
}

// Status and Decode: what WSJT-X sends while it listens to the band.
std::vector<std::string> band_activity(const std::string& kind,
                                       const std::vector<std::string>& fields,
                                       const std::string& id) {
  if (kind == "status") {
    harness::WsjtxStatusSent s;
    s.id = id;
    s.dial_frequency_hz = std::stoull(fields[0]);
    if (fields.size() > 1) s.special_operation_mode = static_cast<uint8_t>(std::stoi(fields[1]));
    return {harness::wsjtx_status(s)};
  }
  harness::WsjtxDecodeSent d;
  d.id = id;
  d.message = fields[0];
  if (fields.size() > 1) d.snr = std::stoi(fields[1]);
  d.time_ms = ms_since_midnight() / 15'000 * 15'000;  // the start of this period
  return {harness::wsjtx_decode(d)};
}

// The datagrams of one MESSAGE argument; none when it is not one.
std::vector<std::string> datagrams_of(const std::string& message, const std::string& id) {
  if (message == "heartbeat") return {harness::wsjtx_heartbeat(id)};
  if (message == "decode") return {harness::wsjtx_decode("CQ Q1AW FN20", id)};
  const size_t colon = message.find(':');
  if (colon == std::string::npos) return {};
  const std::string kind = message.substr(0, colon);
  const std::vector<std::string> fields = split(message.substr(colon + 1), ',');
  if (kind == "status" || kind == "decode") return band_activity(kind, fields, id);
  if (fields.size() < 3) return {};
  harness::WsjtxQso q;
  q.id = id;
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
    std::fprintf(stderr,
                 "usage: wsjtx_send ADDRESS:PORT [--id ID] [--every S --for S] [--replies MS] "
                 "MESSAGE...\n");
    return 2;
  }
  double every = 0, lasting = 0;
  int replies_ms = 0;
  std::string id = "WSJT-X";
  std::vector<std::string> datagrams;
  for (size_t i = 1; i < args.size(); ++i) {
    if ((args[i] == "--every" || args[i] == "--for") && i + 1 < args.size()) {
      (args[i] == "--every" ? every : lasting) = std::stod(args[i + 1]);
      ++i;
      continue;
    }
    if ((args[i] == "--id" || args[i] == "--replies") && i + 1 < args.size()) {
      if (args[i] == "--id")
        id = args[i + 1];
      else
        replies_ms = std::stoi(args[i + 1]);
      ++i;
      continue;
    }
    const std::vector<std::string> these = datagrams_of(args[i], id);
    if (these.empty()) {
      std::fprintf(stderr, "wsjtx_send: not a message: %s\n", args[i].c_str());
      return 2;
    }
    datagrams.insert(datagrams.end(), these.begin(), these.end());
  }
  harness::WsjtxPeer peer;
  const auto start = std::chrono::steady_clock::now();
  long sent = 0;
  for (auto next = start;; next += std::chrono::microseconds(static_cast<long>(every * 1e6))) {
    std::this_thread::sleep_until(next);
    for (const std::string& d : datagrams) sent += peer.send(address, port, d);
    if (every <= 0 ||
        std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(lasting))
      break;
  }
  std::printf("wsjtx_send: %ld datagrams sent to %s:%d from port %d\n", sent, address.c_str(), port,
              peer.port());
  if (replies_ms > 0) {
    for (const std::string& reply : peer.replies(replies_ms))
      std::printf("%s\n", harness::reply_text(reply).c_str());
  }
  std::fflush(stdout);
  return 0;
}
