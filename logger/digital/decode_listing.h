// The decodes of the band as the operator sees them: best first, with what
// each is worth in words, and the colours WSJT-X shows them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "digital/decode_worth.h"
#include "digital/heard_station.h"
#include "digital/wsjtx_replies.h"

namespace kestrel {

struct JudgedDecode {
  std::string id;                   // the WSJT-X instance that decoded it
  std::optional<uint32_t> time_ms;  // since 0000 UTC
  int32_t snr = 0;                  // dB
  HeardStation station;
  DecodeWorth worth;
};

// One row of the listing: each text as it is shown.
struct DecodeRow {
  std::string id;
  std::string time;   // "183215", blank when unknown
  std::string db;     // "-12"
  std::string call;   // as sent
  std::string grid;   // sent or from the log, blank when unknown
  std::string worth;  // "NEW GRID", "new call", "dupe 1832" or blank
};

// "NEW GRID", "new call", "dupe " and the time of the duplicate QSO, or ""
// for a station that brings nothing new.
std::string worth_text(const DecodeWorth& worth);

// Each station once (its latest decode of each instance), new grids first,
// then new calls, then the rest, the strongest first within each.
std::vector<DecodeRow> decode_listing(const std::vector<JudgedDecode>& decodes);

// The colours of a decode in WSJT-X's band-activity window, chosen to read
// on its white background, and to tell apart by lightness alone:
//   new grid  white #FFFFFF on dark red   #B00000 (contrast  7.4 : 1)
//   new call  black #000000 on amber      #FFC000 (contrast 12.8 : 1)
//   dupe      grey  #505050 on light grey #D8D8D8 (contrast  5.7 : 1)
// A station that brings nothing new is left in WSJT-X's own colours.
std::optional<ColourPair> worth_colours(Worth worth);

}  // namespace kestrel
