// Status and Decode read field by field in WSJT-X's order. Each field is
// taken only whole; the end of the datagram between two fields ends the
// message there.
#include "digital/wsjtx_band_activity.h"

#include <variant>
#include <vector>

#include "digital/wsjtx_stream.h"

namespace kestrel {
namespace {

constexpr uint32_t kMillisecondsPerDay = 86400000;

// Where a field goes and how many bytes a number of it takes.
struct Number {
  uint32_t* value;
  size_t size;
};
using Field = std::variant<std::string*, bool*, Number, std::optional<uint8_t>*>;

bool read_field(WsjtxReader& in, const Field& field) {
  if (std::string* const* text = std::get_if<std::string*>(&field)) {
    std::optional<std::string> read = in.utf8();
    if (read) **text = std::move(*read);
    return read.has_value();
  }
  if (bool* const* flag = std::get_if<bool*>(&field)) {
    const std::optional<bool> read = in.flag();
    if (read) **flag = *read;
    return read.has_value();
  }
  if (const Number* number = std::get_if<Number>(&field)) {
    const std::optional<uint64_t> read = in.number(number->size);
    if (read) *number->value = static_cast<uint32_t>(*read);
    return read.has_value();
  }
  std::optional<uint8_t>* const mode = std::get<std::optional<uint8_t>*>(field);
  const std::optional<uint64_t> read = in.number(1);
  if (read) *mode = static_cast<uint8_t>(*read);
  return read.has_value();
}

// The fields in their order, as far as the datagram goes; false when one
// is cut short.
bool read_fields_as_far_as_sent(WsjtxReader& in, const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    if (in.at_end()) return true;
    if (!read_field(in, field)) return false;
  }
  return true;  // newer senders add more fields: they are not needed
}

}  // namespace

std::optional<WsjtxStatus> decode_wsjtx_status(std::string_view datagram) {
  WsjtxReader in(datagram);
  std::optional<WsjtxHeader> header = read_wsjtx_header(in);
  if (!header || header->type != kWsjtxStatus) return std::nullopt;
  WsjtxStatus s;
  s.id = std::move(header->id);
  // Without its dial frequency a Status tells nothing the logger uses.
  const std::optional<uint64_t> dial = in.number(8);
  if (!dial) return std::nullopt;
  s.dial_frequency_hz = *dial;
  const std::vector<Field> fields{&s.mode,
                                  &s.dx_call,
                                  &s.report,
                                  &s.tx_mode,
                                  &s.tx_enabled,
                                  &s.transmitting,
                                  &s.decoding,
                                  Number{&s.rx_df, 4},
                                  Number{&s.tx_df, 4},
                                  &s.de_call,
                                  &s.de_grid,
                                  &s.dx_grid,
                                  &s.tx_watchdog,
                                  &s.sub_mode,
                                  &s.fast_mode,
                                  &s.special_operation_mode,
                                  Number{&s.frequency_tolerance, 4},
                                  Number{&s.tr_period_seconds, 4},
                                  &s.configuration_name,
                                  &s.tx_message};
  if (!read_fields_as_far_as_sent(in, fields)) return std::nullopt;
  return s;
}

std::optional<WsjtxDecode> decode_wsjtx_decode(std::string_view datagram) {
  WsjtxReader in(datagram);
  std::optional<WsjtxHeader> header = read_wsjtx_header(in);
  if (!header || header->type != kWsjtxDecode) return std::nullopt;
  WsjtxDecode d;
  d.id = std::move(header->id);
  const std::optional<bool> is_new = in.flag();
  const std::optional<uint64_t> time = in.number(4);
  const std::optional<uint64_t> snr = in.number(4);
  const std::optional<double> delta_time = in.real();
  const std::optional<uint64_t> delta_frequency = in.number(4);
  std::optional<std::string> mode = in.utf8();
  std::optional<std::string> message = in.utf8();
  // Every sender has sent these; a decode without its message is nothing.
  if (!is_new || !time || !snr || !delta_time || !delta_frequency || !mode || !message)
    return std::nullopt;
  d.is_new = *is_new;
  // Qt's null time is all ones; it and any time past midnight are unknown.
  if (*time < kMillisecondsPerDay) d.time_ms = static_cast<uint32_t>(*time);
  d.snr = static_cast<int32_t>(static_cast<uint32_t>(*snr));
  d.delta_time = *delta_time;
  d.delta_frequency_hz = static_cast<uint32_t>(*delta_frequency);
  d.mode = std::move(*mode);
  d.message = std::move(*message);
  if (!read_fields_as_far_as_sent(in, {&d.low_confidence, &d.off_air})) return std::nullopt;
  return d;
}

}  // namespace kestrel
