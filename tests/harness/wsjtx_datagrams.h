// A stand-in for WSJT-X in tests: the exact bytes of its UDP messages
// (schema 3, Qt's big-endian data stream) and a way to send them.
#pragma once

#include <cstdint>
#include <string>

namespace harness {

struct WsjtxQso {
  std::string id = "WSJT-X";
  std::string call = "Q1AW";
  std::string grid = "FN20";
  uint64_t frequency_hz = 144'174'000;
  std::string mode = "FT8";
  std::string report_sent = "-10";
  std::string report_received = "-12";
  std::string tx_power = "100";
  std::string comments;  // empty texts go out as Qt's null string
  std::string name;
  int64_t time_on = 739'908'000;  // 1993-06-12 18:00:00 UTC
  int64_t time_off = 739'908'060;
  std::string operator_call;
  std::string my_call = "QB5ABC";
  std::string my_grid = "FN31";
  std::string exchange_sent;
  std::string exchange_received;
};

// A QSO with a call, grid and frequency, the rest as above; `later` moves
// both its times on by that many seconds.
WsjtxQso wsjtx_qso(const std::string& call, const std::string& grid, uint64_t hz,
                   const std::string& mode = "FT8", int64_t later = 0);

// Type 0, the heartbeat WSJT-X sends every 15 seconds.
std::string wsjtx_heartbeat(const std::string& id = "WSJT-X");
// Type 2, one decoded message, as sent many times a minute.
std::string wsjtx_decode(const std::string& text, const std::string& id = "WSJT-X");
// Type 5, QSO Logged; `short_form` stops after Date & Time On, as older
// senders do.
std::string wsjtx_qso_logged(const WsjtxQso& qso, bool short_form = false);
// Type 12, Logged ADIF, with the ADIF text WSJT-X writes for the QSO.
std::string wsjtx_logged_adif(const WsjtxQso& qso);
std::string wsjtx_adif_text(const WsjtxQso& qso);

// Sends one datagram to an IPv4 address and port; false when it could not.
bool send_datagram(const std::string& address, int port, const std::string& bytes);
// A UDP port on 127.0.0.1 that nothing is bound to at the moment.
int free_udp_port();

}  // namespace harness
