// Qt's data stream field by field: every read is checked against the bytes
// left, so a short, long or hostile datagram is dropped, never read past.
#include "digital/wsjtx_stream.h"

#include <bit>

namespace kestrel {
namespace {

constexpr uint32_t kNullString = 0xffffffff;
constexpr int64_t kJulianDayOf1970 = 2440588;
constexpr uint32_t kMillisecondsPerDay = 86400000;
// The kinds of time a Qt date and time carries: local time, UTC, an offset
// from UTC, a named time zone.
constexpr uint8_t kLocalTime = 0, kUtc = 1, kOffsetFromUtc = 2;

}  // namespace

std::optional<uint64_t> WsjtxReader::number(size_t size) {
  if (bytes_.size() < size) return std::nullopt;
  uint64_t value = 0;
  for (size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes_[i]);
  bytes_.remove_prefix(size);
  return value;
}

std::optional<bool> WsjtxReader::flag() {
  const std::optional<uint64_t> value = number(1);
  if (!value) return std::nullopt;
  return *value != 0;
}

std::optional<double> WsjtxReader::real() {
  const std::optional<uint64_t> value = number(8);
  if (!value) return std::nullopt;
  return std::bit_cast<double>(*value);
}

std::optional<std::string> WsjtxReader::utf8() {
  const std::optional<uint64_t> size = number(4);
  if (!size) return std::nullopt;
  if (*size == kNullString) return std::string();
  if (*size > bytes_.size()) return std::nullopt;
  std::string text(bytes_.substr(0, *size));
  bytes_.remove_prefix(*size);
  return text;
}

std::optional<std::optional<int64_t>> WsjtxReader::date_time() {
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

std::optional<WsjtxHeader> read_wsjtx_header(WsjtxReader& in) {
  const std::optional<uint64_t> magic = in.number(4);
  const std::optional<uint64_t> schema = in.number(4);
  const std::optional<uint64_t> type = in.number(4);
  if (!magic || *magic != kWsjtxMagic || !schema || *schema < kWsjtxOldestSchema ||
      *schema > kWsjtxSchema || !type)
    return std::nullopt;
  std::optional<std::string> id = in.utf8();
  if (!id) return std::nullopt;
  return WsjtxHeader{static_cast<uint32_t>(*type), std::move(*id)};
}

WsjtxWriter::WsjtxWriter(uint32_t type, std::string_view id) {
  number(kWsjtxMagic, 4).number(kWsjtxSchema, 4).number(type, 4).utf8(id);
}

WsjtxWriter& WsjtxWriter::number(uint64_t value, size_t size) {
  for (size_t i = size; i-- > 0;) out_ += static_cast<char>(value >> (8 * i) & 0xff);
  return *this;
}

// An empty text goes out as an empty string, not Qt's null one: WSJT-X
// takes either.
WsjtxWriter& WsjtxWriter::utf8(std::string_view text) {
  number(text.size(), 4);
  out_ += text;
  return *this;
}

}  // namespace kestrel
