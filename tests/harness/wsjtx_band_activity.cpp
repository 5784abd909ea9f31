// The Status and Decode fields in WSJT-X's order, written with the logger's
// own stream writer (whose bytes the reply tests pin down), and the replies
// read back with its reader.
#include "harness/wsjtx_band_activity.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <functional>

#include "digital/wsjtx_band_activity.h"
#include "digital/wsjtx_replies.h"
#include "digital/wsjtx_stream.h"

namespace harness {
namespace {

using kestrel::WsjtxReader;
using kestrel::WsjtxWriter;

// "#B00000", or "-" for an invalid colour; "" when the colour is cut.
std::string colour_text(WsjtxReader& in) {
  // The colour is one byte of kind and five 16-bit parts. All are read before any is judged, so an
  // invalid colour still uses up its 11 bytes and the next field is read from the right place.
  const auto kind = in.number(1);
  const auto alpha = in.number(2);
  const auto red = in.number(2), green = in.number(2), blue = in.number(2);
  const auto pad = in.number(2);
  // The empty text marks a datagram that ended too soon, which reply_text() turns into "?"; a
  // colour that is whole but invalid gives "-" instead.
  if (!kind || !alpha || !red || !green || !blue || !pad) return "";
  if (*kind == 0) return "-";
  // Room for "#", six hex digits and the closing zero. Only the high byte of each 16-bit part is
  // shown: 0xB0B0 >> 8 is 0xB0, printed "B0".
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(*red >> 8),
                static_cast<unsigned>(*green >> 8), static_cast<unsigned>(*blue >> 8));
  return text;
}

}  // namespace

std::string wsjtx_status(const WsjtxStatusSent& s) {
  WsjtxWriter out(kestrel::kWsjtxStatus, s.id);
  // One closure for each field, in the order they go out, so that a message can be cut after any
  // of them. They hold `out` and `s` by reference and are run before this function returns.
  const std::vector<std::function<void()>> fields{
      [&] { out.number(s.dial_frequency_hz, 8); },
      [&] { out.utf8(s.mode); },
      [&] { out.utf8("Q2BB"); },  // DX call
      [&] { out.utf8("-10"); },   // report
      [&] { out.utf8(s.mode); },  // Tx mode
      [&] { out.flag(false); },   // Tx enabled
      [&] { out.flag(false); },   // transmitting
      [&] { out.flag(true); },    // decoding
      [&] { out.number(1500, 4); },
      [&] { out.number(1500, 4); },
      [&] { out.utf8(s.de_call); },
      [&] { out.utf8(s.de_grid); },
      [&] { out.utf8("FN42"); },  // DX grid
      [&] { out.flag(false); },   // Tx watchdog
      [&] { out.utf8(""); },      // sub-mode
      [&] { out.flag(false); },   // fast mode
      [&] { out.number(s.special_operation_mode, 1); },
      [&] { out.number(10, 4); },  // frequency tolerance
      [&] { out.number(s.tr_period_seconds, 4); },
      [&] { out.utf8("Default"); },
      [&] { out.utf8("CQ TEST QB5ABC FN31"); },
  };
  // With `fields` at 11 the message ends after de_call; 0 or less adds nothing after the Id, and
  // more than 21 still sends 21.
  for (int i = 0; i < s.fields && i < static_cast<int>(fields.size()); ++i) fields[i]();
  return out.bytes();
}

std::string wsjtx_decode(const WsjtxDecodeSent& d) {
  WsjtxWriter out(kestrel::kWsjtxDecode, d.id);
  // The report is signed: the cast sends -12 as its two's complement, 0xFFFFFFF4.
  out.flag(d.is_new).number(d.time_ms, 4).number(static_cast<uint32_t>(d.snr), 4);
  // The delta time goes out as the bits of the double 0.1; converting the value to an integer
  // would send 0.
  out.number(std::bit_cast<uint64_t>(0.1), 8).number(1234, 4).utf8(d.mode).utf8(d.message);
  if (d.with_flags) out.flag(false).flag(d.off_air);
  return out.bytes();
}

std::string reply_text(const std::string& datagram) {
  WsjtxReader in(datagram);
  const auto header = kestrel::read_wsjtx_header(in);
  if (!header) return "?";
  // A location and a highlight both carry a text first, so it is read before the type is looked
  // at.
  const auto text = in.utf8();
  if (!text) return "?";
  if (header->type == kestrel::kWsjtxLocation) return in.at_end() ? "location " + *text : "?";
  if (header->type != kestrel::kWsjtxHighlightCallsign) return "?";
  // The background comes first in the datagram. Each call moves the reader on, so these reads must
  // keep their order.
  const std::string background = colour_text(in);
  const std::string foreground = colour_text(in);
  const auto last = in.flag();
  // Bytes left over are refused as well as missing ones, so a reply with one field too many also
  // reads "?".
  if (background.empty() || foreground.empty() || !last || !in.at_end()) return "?";
  // Only two invalid colours make a clear, told without its last flag. One alone stays a
  // highlight, as in "highlight Q1AW - #FFFFFF".
  if (background == "-" && foreground == "-") return "clear " + *text;
  return "highlight " + *text + " " + background + " " + foreground + (*last ? " last" : "");
}

// The address is bound with port 0, which lets the system choose a free port; getsockname() then
// tells which one it was.
WsjtxPeer::WsjtxPeer() {
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd_, reinterpret_cast<const sockaddr*>(&at), sizeof at);
  socklen_t size = sizeof at;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
  port_ = ntohs(at.sin_port);
  // A multicast group is sent to on the loopback interface alone.
  in_addr loopback{htonl(INADDR_LOOPBACK)};
  ::setsockopt(fd_, IPPROTO_IP, IP_MULTICAST_IF, &loopback, sizeof loopback);
}

WsjtxPeer::~WsjtxPeer() {
  if (fd_ >= 0) ::close(fd_);
}

// Sends from the bound socket, so the receiver sees port() as the sender's port and can answer to
// it.
bool WsjtxPeer::send(const std::string& address, int port, const std::string& datagram) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  // Only a numeric IPv4 address is taken; a host name gives false and nothing is sent.
  if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return false;
  const ssize_t sent = ::sendto(fd_, datagram.data(), datagram.size(), 0,
                                reinterpret_cast<const sockaddr*>(&to), sizeof to);
  return sent == static_cast<ssize_t>(datagram.size());
}

std::vector<std::string> WsjtxPeer::replies(int ms) {
  std::vector<std::string> got;
  pollfd fd{fd_, POLLIN, 0};
  // The wait starts afresh after each datagram, so the call can last longer than `ms` in all. With
  // 0 it takes just what has already arrived.
  while (::poll(&fd, 1, ms) > 0) {
    // Larger than any UDP payload over IPv4, so no datagram is cut short.
    char buffer[65536];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n < 0) break;
    // Built with its length, since the bytes hold zeros; a datagram of no bytes is kept as an
    // empty string.
    got.emplace_back(buffer, static_cast<size_t>(n));
  }
  return got;
}

}  // namespace harness
