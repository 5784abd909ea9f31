// WSJT-X's messages written field by field in its own stream format.
#include "harness/wsjtx_datagrams.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>

#include "harness/wsjtx_band_activity.h"

namespace harness {
namespace {

constexpr uint32_t kMagic = 0xadbccbda;
constexpr uint32_t kSchema = 3;
// The Julian day number of 1 January 1970, which turns days since then into the day count Qt
// writes for a date.
constexpr int64_t kJulianDayOf1970 = 2440588;
constexpr uint8_t kUtc = 1;

// Collects a message's bytes. Each writer returns the stream itself, so calls chain in the order
// of the fields, and header() has to come first.
class Stream {
 public:
  // Writes the lowest `bytes` bytes of the value, highest first: number(3, 4) gives 00 00 00 03. A
  // negative number is cast to its own width by the caller.
  Stream& number(uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out_ += static_cast<char>(value >> (8 * i) & 0xff);
    return *this;
  }
  // Qt writes an empty QString as its null form.
  Stream& utf8(const std::string& text) {
    if (text.empty()) return number(0xffffffff, 4);
    // The length counts bytes, not characters, which differ once a text holds more than ASCII.
    number(text.size(), 4);
    out_ += text;
    return *this;
  }
  // Day, milliseconds since midnight, then the byte that marks UTC. 739,908,000 s is 8563 days and
  // 64,800 s: day 2449151 and 64,800,000 ms, or 18:00. Times before 1970 would give a negative
  // remainder and do not fit.
  Stream& date_time(int64_t seconds) {
    number(static_cast<uint64_t>(seconds / 86400 + kJulianDayOf1970), 8);
    number(static_cast<uint64_t>(seconds % 86400 * 1000), 4);
    return number(kUtc, 1);
  }
  Stream& header(uint32_t type, const std::string& id) {
    return number(kMagic, 4).number(kSchema, 4).number(type, 4).utf8(id);
  }
  std::string bytes() const { return out_; }

 private:
  std::string out_;
};

// adif_field("call", "Q1AW") gives "<call:4>Q1AW "; the blank at the end is not counted. An empty
// value leaves the field out altogether, so callers need not test for it.
std::string adif_field(const std::string& name, const std::string& value) {
  if (value.empty()) return "";
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
}

// gmtime_r() keeps the text in UTC whatever time zone the tests run in. The buffer holds 15
// characters, enough for the 8 digits of a date or the 6 of a time.
std::string utc_text(int64_t seconds, const char* format) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[16];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

std::string mhz_text(uint64_t hz) {
  std::string decimals = std::to_string(hz % 1'000'000);
  // Zeros in front keep the decimals in place: 222,065,000 Hz leaves 65000, which must read
  // "222.065000" and not "222.65000".
  decimals.insert(0, 6 - decimals.size(), '0');
  return std::to_string(hz / 1'000'000) + "." + decimals;
}

std::string adif_band(uint64_t hz) {
  // Whole megahertz, the rest dropped: 144,174,000 Hz is 144 and so "2m". A frequency outside the
  // four bands gives "", and the ADIF text then has no band field.
  const uint64_t mhz = hz / 1'000'000;
  if (mhz >= 50 && mhz <= 54) return "6m";
  if (mhz >= 144 && mhz <= 148) return "2m";
  if (mhz >= 219 && mhz <= 225) return "1.25m";
  if (mhz >= 420 && mhz <= 450) return "70cm";
  return "";
}

}  // namespace

WsjtxQso wsjtx_qso(const std::string& call, const std::string& grid, uint64_t hz,
                   const std::string& mode, int64_t later) {
  WsjtxQso q;
  q.call = call;
  q.grid = grid;
  q.frequency_hz = hz;
  q.mode = mode;
  // Both times move by the same amount, so the contact keeps its length of 60 seconds.
  q.time_on += later;
  q.time_off += later;
  return q;
}

std::string wsjtx_heartbeat(const std::string& id) {
  // After the Id come the highest schema the sender knows, its version and its revision, here
  // empty and so sent as the null string.
  return Stream{}.header(0, id).number(kSchema, 4).utf8("2.6.1").utf8("").bytes();
}

std::string wsjtx_decode(const std::string& text, const std::string& id) {
  Stream s;
  // A new decode at 18:00:00, which is 64,800,000 ms after midnight, with a report of -7 sent as
  // 0xFFFFFFF9.
  s.header(2, id).number(1, 1).number(64'800'000, 4).number(static_cast<uint32_t>(-7), 4);
  s.number(0x3fc999999999999aULL, 8);  // delta time 0.2 s, as a double
  return s.number(1234, 4).utf8("~").utf8(text).number(0, 1).number(0, 1).bytes();
}

std::string wsjtx_qso_logged(const WsjtxQso& q, bool short_form) {
  Stream s;
  // The end time stands near the front and the start time only after the name; swapping them would
  // still give a well-formed message with the wrong times.
  s.header(5, q.id).date_time(q.time_off).utf8(q.call).utf8(q.grid).number(q.frequency_hz, 8);
  s.utf8(q.mode).utf8(q.report_sent).utf8(q.report_received).utf8(q.tx_power);
  s.utf8(q.comments).utf8(q.name).date_time(q.time_on);
  if (short_form) return s.bytes();
  s.utf8(q.operator_call).utf8(q.my_call).utf8(q.my_grid);
  // The closing 0xffffffff is one more empty text, the same four bytes that utf8("") writes.
  return s.utf8(q.exchange_sent).utf8(q.exchange_received).number(0xffffffff, 4).bytes();
}

std::string wsjtx_adif_text(const WsjtxQso& q) {
  // ADIF knows FT4 as a submode of MFSK, so it takes two fields; any other mode is written as it
  // stands.
  const bool submode = q.mode == "FT4";
  return "\n<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n" + adif_field("call", q.call) +
         adif_field("gridsquare", q.grid) + adif_field("mode", submode ? "MFSK" : q.mode) +
         (submode ? adif_field("submode", q.mode) : "") + adif_field("rst_sent", q.report_sent) +
         adif_field("rst_rcvd", q.report_received) +
         adif_field("qso_date", utc_text(q.time_on, "%Y%m%d")) +
         adif_field("time_on", utc_text(q.time_on, "%H%M%S")) +
         adif_field("qso_date_off", utc_text(q.time_off, "%Y%m%d")) +
         adif_field("time_off", utc_text(q.time_off, "%H%M%S")) +
         adif_field("band", adif_band(q.frequency_hz)) +
         adif_field("freq", mhz_text(q.frequency_hz)) + adif_field("station_callsign", q.my_call) +
         adif_field("my_gridsquare", q.my_grid) + adif_field("tx_pwr", q.tx_power) +
         adif_field("comment", q.comments) + adif_field("name", q.name) +
         adif_field("operator", q.operator_call) + "<eor>";
}

std::string wsjtx_logged_adif(const WsjtxQso& q) {
  // The whole ADIF text travels as a single string with its length in front.
  return Stream{}.header(12, q.id).utf8(wsjtx_adif_text(q)).bytes();
}

bool send_datagram(const std::string& address, int port, const std::string& bytes) {
  // A socket for this one datagram, never bound by hand, so the sender's port is whatever the
  // system picks; a test that awaits replies uses WsjtxPeer instead.
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, address.c_str(), &to.sin_addr);
  const ssize_t sent = ::sendto(fd, bytes.data(), bytes.size(), 0,
                                reinterpret_cast<const sockaddr*>(&to), sizeof to);
  ::close(fd);
  // An error returns -1, which matches no size, so it also reads as false.
  return sent == static_cast<ssize_t>(bytes.size());
}

int free_udp_port() {
  return WsjtxPeer().port();  // its socket closes here, the port left free
}

}  // namespace harness
