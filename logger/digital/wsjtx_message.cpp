// Decoding the WSJT-X datagrams of a logged QSO, field by field.
#include "digital/wsjtx_message.h"

namespace kestrel {
namespace {

// Reads the fields of a QSO Logged message in their order; the message may
// end after any whole field from the mode on. False when a field is cut.
bool read_qso_logged(WsjtxReader& in, WsjtxQsoLogged& q) {
  std::string* const texts_after_frequency[] = {&q.mode,     &q.report_sent, &q.report_received,
                                                &q.tx_power, &q.comments,    &q.name};
  std::string* const texts_after_time_on[] = {&q.operator_call, &q.my_call, &q.my_grid,
                                              &q.exchange_sent, &q.exchange_received};
  const auto off = in.date_time();
  if (!off) return false;
  q.time_off = *off;
  for (std::string* field : {&q.dx_call, &q.dx_grid}) {
    std::optional<std::string> text = in.utf8();
    if (!text) return false;
    *field = std::move(*text);
  }
  const std::optional<uint64_t> frequency = in.number(8);
  if (!frequency) return false;
  q.tx_frequency_hz = *frequency;
  for (std::string* field : texts_after_frequency) {
    if (in.at_end() && field != &q.mode) return true;
    std::optional<std::string> text = in.utf8();
    if (!text) return false;
    *field = std::move(*text);
  }
  if (in.at_end()) return true;
  const auto on = in.date_time();
  if (!on) return false;
  q.time_on = *on;
  for (std::string* field : texts_after_time_on) {
    if (in.at_end()) return true;
    std::optional<std::string> text = in.utf8();
    if (!text) return false;
    *field = std::move(*text);
  }
  return true;  // newer senders add more fields: they are not needed
}

}  // namespace

std::optional<WsjtxMessage> decode_wsjtx(std::string_view datagram) {
  WsjtxReader in(datagram);
  std::optional<WsjtxHeader> header = read_wsjtx_header(in);
  if (!header || (header->type != kWsjtxQsoLogged && header->type != kWsjtxLoggedAdif))
    return std::nullopt;
  WsjtxMessage message;
  message.type = header->type;
  message.id = std::move(header->id);
  if (message.type == kWsjtxQsoLogged) {
    if (!read_qso_logged(in, message.qso)) return std::nullopt;
    return message;
  }
  std::optional<std::string> adif = in.utf8();
  if (!adif) return std::nullopt;
  message.adif = std::move(*adif);
  return message;
}

}  // namespace kestrel
