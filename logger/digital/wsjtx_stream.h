// The two ends of WSJT-X's wire format (Qt's big-endian data stream): a
// reader that checks every field against the bytes left, and a writer of
// the same fields, for the messages the logger sends back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

constexpr uint32_t kWsjtxMagic = 0xadbccbda;
// The stream versions a datagram may say it is written in; the logger
// writes the newer one, as WSJT-X itself does.
constexpr uint32_t kWsjtxOldestSchema = 2;
constexpr uint32_t kWsjtxSchema = 3;

class WsjtxReader {
 public:
  explicit WsjtxReader(std::string_view bytes) : bytes_(bytes) {}
  bool at_end() const { return bytes_.empty(); }

  // An unsigned number of `size` bytes, most significant first.
  std::optional<uint64_t> number(size_t size);
  std::optional<bool> flag();
  std::optional<double> real();  // an IEEE double
  // A UTF-8 text; Qt's null string reads as empty.
  std::optional<std::string> utf8();
  // A date and time in seconds since 1970-01-01 UTC; the inner optional is
  // empty for a null or nonsense one.
  std::optional<std::optional<int64_t>> date_time();

 private:
  std::string_view bytes_;
};

// The magic, the schema and the message type; nothing for a datagram that
// is not WSJT-X's.
struct WsjtxHeader {
  uint32_t type = 0;
  std::string id;  // the sender's name for itself ("WSJT-X")
};
std::optional<WsjtxHeader> read_wsjtx_header(WsjtxReader& in);

class WsjtxWriter {
 public:
  // Starts a message with the magic, the schema, the type and the Id.
  WsjtxWriter(uint32_t type, std::string_view id);
  WsjtxWriter& number(uint64_t value, size_t size);
  WsjtxWriter& flag(bool value) { return number(value ? 1 : 0, 1); }
  WsjtxWriter& utf8(std::string_view text);
  const std::string& bytes() const { return out_; }

 private:
  std::string out_;
};

}  // namespace kestrel
