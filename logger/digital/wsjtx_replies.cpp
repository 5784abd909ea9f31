// A Qt colour on the wire: its kind (0 none, 1 RGB), then alpha, red, green,
// blue and a pad, each 16 bits; an 8-bit component c is c * 257, so that
// 0xff becomes 0xffff.
#include "digital/wsjtx_replies.h"

#include "digital/wsjtx_stream.h"

namespace kestrel {
namespace {

constexpr uint8_t kInvalidColour = 0, kRgbColour = 1;
constexpr uint16_t kOpaque = 0xffff;

void write_colour(WsjtxWriter& out, std::optional<Rgb> colour) {
  // An invalid colour goes out as Qt writes a colour never set.
  const Rgb rgb = colour.value_or(Rgb{});
  out.number(colour ? kRgbColour : kInvalidColour, 1).number(kOpaque, 2);
  for (uint8_t component : {rgb.red, rgb.green, rgb.blue}) out.number(component * 257u, 2);
  out.number(0, 2);
}

}  // namespace

std::string highlight_datagram(std::string_view id, std::string_view call,
                               std::optional<ColourPair> colours) {
  WsjtxWriter out(kWsjtxHighlightCallsign, id);
  out.utf8(call);
  write_colour(out, colours ? std::optional(colours->background) : std::nullopt);
  write_colour(out, colours ? std::optional(colours->foreground) : std::nullopt);
  // Highlight last: the call's decodes of the last period take the colours,
  // not older lines above them, which were judged when they came.
  return out.flag(true).bytes();
}

std::string location_datagram(std::string_view id, std::string_view grid) {
  return WsjtxWriter(kWsjtxLocation, id).utf8(grid).bytes();
}

}  // namespace kestrel
