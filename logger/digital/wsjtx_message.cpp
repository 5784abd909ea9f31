// Decoding WSJT-X datagrams: every read is checked against the bytes left,
// so a short, long or hostile datagram is dropped, never read past.
#include "digital/wsjtx_message.h"

namespace kestrel {
namespace {

constexpr uint32_t kNullString = 0xffffffff;
constexpr int64_t kJulianDayOf1970 = 2440588;
constexpr uint32_t kMillisecondsPerDay = 86400000;
// The kinds of time a Qt date and time carries: local time, UTC, an offset
// from UTC, a named time zone.
constexpr uint8_t kLocalTime = 0, kUtc = 1, kOffsetFromUtc = 2;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool at_end() const { return bytes_.empty(); }

  std::optional<uint64_t> number(size_t size) {
    if (bytes_.size() < size) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes_[i]);
    bytes_.remove_prefix(size);
    return value;
  }
  std::optional<std::string> utf8() {
    const std::optional<uint64_t> size = number(4);
    if (!size) return std::nullopt;
    if (*size == kNullString) return std::string();
    if (*size > bytes_.size()) return std::nullopt;
    std::string text(bytes_.substr(0, *size));
    bytes_.remove_prefix(*size);
    return text;
  }
  // A date and time; the inner optional is empty for a null or nonsense one.
  std::optional<std::optional<int64_t>> date_time() {
    const std::optional<uint64_t> day = number(8);
    const std::optional<uint64_t> ms = number(4);
    const std::optional<uint64_t> time_kind = number(1);
    if (!day || !ms || !time_kind) return std::nullopt;
    int64_t offset = 0;
    if (*time_kind == kOffsetFromUtc) {
      const std::optional<uint64_t> seconds = number(4);
      if (!seconds) return std::nullopt;
      offset = static_cast<int32_t>(static_cast<uint32_t>(*seconds));
    } else if (*time_kind != kLocalTime && *time_kind != kUtc) {
      return std::nullopt;  // a time zone: not what WSJT-X sends here
    }
    const int64_t julian_day = static_cast<int64_t>(*day);
    // Years 1900 to 2400; outside that the date is not a real one.
    if (julian_day < 2415021 || julian_day > 2597642 || *ms >= kMillisecondsPerDay)
      return std::optional<int64_t>();
    return std::optional<int64_t>((julian_day - kJulianDayOf1970) * 86400 +
                                  static_cast<int64_t>(*ms / 1000) - offset);
  }

 private:
  std::string_view bytes_;
};

// Reads the fields of a QSO Logged message in their order; the message may
// end after any whole field from the mode on. False when a field is cut.
bool read_qso_logged(Reader& in, WsjtxQsoLogged& q) {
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
  Reader in(datagram);
  const std::optional<uint64_t> magic = in.number(4);
  const std::optional<uint64_t> schema = in.number(4);
  const std::optional<uint64_t> type = in.number(4);
  if (!magic || *magic != kWsjtxMagic || !schema || *schema < 2 || *schema > 3 || !type)
    return std::nullopt;
  if (*type != kWsjtxQsoLogged && *type != kWsjtxLoggedAdif) return std::nullopt;
  WsjtxMessage message;
  message.type = static_cast<uint32_t>(*type);
  std::optional<std::string> id = in.utf8();
  if (!id) return std::nullopt;
  message.id = std::move(*id);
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
