// The messages WSJT-X sends to a logging program over UDP, decoded from the
// bytes of one datagram (Qt's big-endian data stream). Only the two that
// announce a logged QSO are taken; anything else, or anything malformed,
// decodes to nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "digital/wsjtx_stream.h"

namespace kestrel {

constexpr uint32_t kWsjtxQsoLogged = 5;
constexpr uint32_t kWsjtxLoggedAdif = 12;

// The fields of a "QSO Logged" message; a sender that stops early leaves
// the rest empty. Times are seconds since 1970-01-01 UTC.
struct WsjtxQsoLogged {
  std::optional<int64_t> time_off;
  std::string dx_call;
  std::string dx_grid;
  uint64_t tx_frequency_hz = 0;
  std::string mode;
  std::string report_sent;
  std::string report_received;
  std::string tx_power;
  std::string comments;
  std::string name;
  std::optional<int64_t> time_on;
  std::string operator_call;
  std::string my_call;
  std::string my_grid;
  std::string exchange_sent;
  std::string exchange_received;
};

struct WsjtxMessage {
  uint32_t type = 0;   // kWsjtxQsoLogged or kWsjtxLoggedAdif
  std::string id;      // the sender's name for itself ("WSJT-X")
  WsjtxQsoLogged qso;  // type 5
  std::string adif;    // type 12: a whole ADIF file of one record
};

std::optional<WsjtxMessage> decode_wsjtx(std::string_view datagram);

}  // namespace kestrel
