// Ordering the decodes by what they are worth, and their texts.
#include "digital/decode_listing.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace kestrel {
namespace {

// Turns judged decodes into rows of ready text and picks the colours for each worth.
// decode_listing reduces the decodes to the latest per station and instance, sorts them by worth
// and then strength, and formats each through time_text and worth_text.
std::string time_text(std::optional<uint32_t> ms) {
  if (!ms) return "      ";
  const uint32_t seconds = *ms / 1000;
  char text[8];
  // 66735000 ms is 66735 seconds, which gives "183215"; the remainders keep each part to two
  // digits, so the buffer holds.
  std::snprintf(text, sizeof text, "%02u%02u%02u", seconds / 3600 % 24, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

std::string worth_text(const DecodeWorth& worth) {
  switch (worth.worth) {
    case Worth::kNewGrid:
      return "NEW GRID";
    case Worth::kNewCall:
      return "new call";
    case Worth::kDuplicate:
      return "dupe " + worth.duplicate_time;
    case Worth::kNothingNew:
      break;
  }
  return "";
}

std::vector<DecodeRow> decode_listing(const std::vector<JudgedDecode>& decodes) {
  // The latest decode of each station of each instance: later ones come
  // later in arrival order.
  std::map<std::pair<std::string, std::string>, const JudgedDecode*> latest;
  for (const JudgedDecode& d : decodes) latest[{d.id, d.station.call}] = &d;
  std::vector<const JudgedDecode*> shown;
  for (const auto& [key, d] : latest) shown.push_back(d);
  // Rows equal in both worth and strength keep the map's order, by instance and then call, so ties
  // always list alike.
  std::stable_sort(shown.begin(), shown.end(), [](const JudgedDecode* a, const JudgedDecode* b) {
    // The numeric order of Worth's values ranks the rows, so reordering them would reorder the
    // listing.
    if (a->worth.worth != b->worth.worth) return a->worth.worth < b->worth.worth;
    return a->snr > b->snr;
  });
  std::vector<DecodeRow> rows;
  for (const JudgedDecode* d : shown) {
    rows.push_back({d->id, time_text(d->time_ms), std::to_string(d->snr), d->station.call,
                    d->worth.grid, worth_text(d->worth)});
  }
  return rows;
}

std::optional<ColourPair> worth_colours(Worth worth) {
  switch (worth) {
    case Worth::kNewGrid:
      return ColourPair{{0xb0, 0x00, 0x00}, {0xff, 0xff, 0xff}};
    case Worth::kNewCall:
      return ColourPair{{0xff, 0xc0, 0x00}, {0x00, 0x00, 0x00}};
    case Worth::kDuplicate:
      return ColourPair{{0xd8, 0xd8, 0xd8}, {0x50, 0x50, 0x50}};
    case Worth::kNothingNew:
      break;
  }
  // highlight() takes the absence of colours as the order to clear the station.
  return std::nullopt;
}

}  // namespace kestrel
