// Transverters as typed and as a file, and the band of a dial frequency.
#include "rig/transverters.h"

#include "data/log_tables.h"
#include "digital/band_plan.h"
#include "text.h"

namespace kestrel {
namespace {

// Reads transverter definitions into exact hertz and uses them to turn a dial frequency into a
// band and an on-air frequency. Text goes through parse_transverters_file() line by line to
// parse_transverter(), which accepts an entry only if both ends of its IF range land on the named
// band. on_air_of() then works on the resulting list, whose order matters where IF ranges overlap.
// A band index of 0 means no band throughout.
constexpr uint64_t kHzPerMhz = 1'000'000;

// MHz with up to six decimals, exactly in Hz ("28", "144.1", "10224").
std::optional<uint64_t> hz_of_mhz(std::string_view text) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // Both parts need a digit when there is a point, so "144." and ".5" are refused. Six digits
  // before it keep the result below 10^12 Hz, well inside 64 bits.
  if (whole.empty() || whole.size() > 6 || fraction.size() > 6 ||
      (point != std::string_view::npos && fraction.empty()))
    return std::nullopt;
  uint64_t hz = 0;
  for (char ch : whole) {
    if (ch < '0' || ch > '9') return std::nullopt;
    hz = hz * 10 + static_cast<uint64_t>(ch - '0');
  }
  hz *= kHzPerMhz;
  uint64_t place = kHzPerMhz;
  for (char ch : fraction) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Each decimal is worth a tenth of the one before, in whole hertz: for "144.1", place falls to
    // 100'000 and hz becomes 144'100'000, with no floating-point rounding.
    place /= 10;
    hz += place * static_cast<uint64_t>(ch - '0');
  }
  return hz;
}

int band_index_of_mhz_text(std::string_view text) {
  const std::optional<uint64_t> hz = hz_of_mhz(text);
  if (!hz) return 0;
  for (int band = 1; band <= kBandCount; ++band) {
    // The match is exact: "432" and "432.0" name the band in the table at 432 MHz, "433" names
    // none.
    if (static_cast<uint64_t>(band_row(band).mhz) * kHzPerMhz == *hz) return band;
  }
  return 0;
}

}  // namespace

std::optional<Transverter> parse_transverter(std::string_view text, std::string& why) {
  const size_t equals = text.find('=');
  // Each search starts at the mark before it, and a search from npos finds nothing, so one missing
  // mark leaves the later ones npos too. In "432=28-30:404" the marks are at 3, 6 and 9.
  const size_t dash = text.find('-', equals);
  const size_t colon = text.find(':', dash);
  if (equals == std::string_view::npos || dash == std::string_view::npos ||
      colon == std::string_view::npos) {
    why = "\"" + std::string(text) + "\" is not BAND=IF_LOW-IF_HIGH:OFFSET (MHz), as 432=28-30:404";
    return std::nullopt;
  }
  Transverter t;
  t.band_index = band_index_of_mhz_text(text.substr(0, equals));
  const auto low = hz_of_mhz(text.substr(equals + 1, dash - equals - 1));
  const auto high = hz_of_mhz(text.substr(dash + 1, colon - dash - 1));
  const auto offset = hz_of_mhz(text.substr(colon + 1));
  // Only the first fault found is reported. The order also matters because the last test reads
  // low, high and offset, which must have been shown to hold values by then.
  if (t.band_index == 0) {
    why = "\"" + std::string(text.substr(0, equals)) + "\" is not a band of the log (" +
          con::numeric_text(kBands.front().mhz).substr(1) + " to " +
          con::numeric_text(kBands.back().mhz).substr(1) + ")";
  } else if (!low || !high || *low == 0 || *low >= *high) {
    why = "the IF range of \"" + std::string(text) + "\" is not LOW-HIGH in MHz, as 28-30";
  } else if (!offset) {
    why = "the offset of \"" + std::string(text) + "\" is not a number of MHz, as 404";
  } else if (band_index_of_frequency(*low + *offset) != t.band_index ||
             band_index_of_frequency(*high + *offset) != t.band_index) {
    why = "\"" + std::string(text) + "\" does not put the IF range on the " +
          std::string(text.substr(0, equals)) + " band";
  } else {
    t.if_low_hz = *low;
    t.if_high_hz = *high;
    t.offset_hz = *offset;
    return t;
  }
  return std::nullopt;
}

std::optional<std::vector<Transverter>> parse_transverters_file(std::string_view text,
                                                                std::string& why) {
  std::vector<Transverter> transverters;
  int line_number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Blank and comment lines are counted too, so the number in `why` matches the file as an
    // editor shows it.
    ++line_number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string line_why;
    const std::optional<Transverter> t = parse_transverter(line, line_why);
    if (!t) {
      why = "line " + std::to_string(line_number) + ": " + line_why;
      // One bad line refuses the whole file; an empty file gives an empty list, not nullopt.
      return std::nullopt;
    }
    transverters.push_back(*t);
  }
  return transverters;
}

std::optional<OnAir> on_air_of(uint64_t dial_hz, int band_in_use,
                               const std::vector<Transverter>& transverters) {
  const int direct_band = band_index_of_frequency(dial_hz);
  const Transverter* first = nullptr;
  for (const Transverter& t : transverters) {
    if (dial_hz < t.if_low_hz || dial_hz > t.if_high_hz) continue;
    // The band in use wins at once, wherever it stands in the list. With 432=28-30:404 and
    // 144=28-30:116, a dial of 28.1 MHz is 144.1 while 144 is in use.
    if (t.band_index == band_in_use) return OnAir{t.band_index, dial_hz + t.offset_hz};
    if (first == nullptr) first = &t;
  }
  // Without such a match the first one listed applies, unless the dial's own band is in use, in
  // which case the rig is taken as working direct.
  if (first != nullptr && direct_band != band_in_use)
    return OnAir{first->band_index, dial_hz + first->offset_hz};
  if (direct_band != 0) return OnAir{direct_band, dial_hz};
  return std::nullopt;
}

const Transverter* transverter_of(int band_index, const std::vector<Transverter>& transverters) {
  for (const Transverter& t : transverters) {
    // The pointer is into the caller's vector and holds only while that vector is unchanged.
    if (t.band_index == band_index) return &t;
  }
  return nullptr;
}

}  // namespace kestrel
