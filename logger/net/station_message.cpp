// The station net's messages as text: written, read back with every field
// checked, and the names of the stream and its subjects.
#include "net/station_message.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "text.h"

namespace kestrel {
namespace {

// No field can hold a tab: the free-text checks below refuse it through printable(), and the
// others take digits or letters and digits only. A split at tabs therefore gives back exactly the
// fields that were written.
constexpr char kSeparator = '\t';
constexpr const char* kNotKnown = "-";
constexpr size_t kLargestField = 24;
// Also the length at which name_token() cuts a token.
constexpr size_t kLargestCall = 16;
// The two characters of "D:" or "R:" count towards this, which leaves 12 for the mode itself.
constexpr size_t kLargestMode = 14;

// Upper case only, so callers change the case first where lower case may come in.
bool is_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}
bool digits_of_length(std::string_view text, size_t length) {
  return text.size() == length && all_digits(text);
}

// A whole number from 0 to `largest`, written without sign or leading zeros.
std::optional<int> whole_number(std::string_view text, int largest) {
  // The limit of six digits keeps the value well inside an int, so the result of from_chars needs
  // no check. "0" and "120" pass; "007" and "1000000" do not.
  if (!all_digits(text) || text.size() > 6 || (text.size() > 1 && text[0] == '0'))
    return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value > largest) return std::nullopt;
  return value;
}

bool is_band_text(std::string_view text) {
  return text.size() >= 2 && text.size() <= 5 && all_digits(text);
}
// Unlike the grid-and-time field, a call may not contain a space.
bool is_call_text(std::string_view text) {
  return !text.empty() && text.size() <= kLargestCall && printable(text) &&
         text.find(' ') == std::string_view::npos;
}
bool is_grid_time_text(std::string_view text) {
  return text.size() >= 8 && text.size() <= kLargestField && printable(text);
}

// The views point into the caller's text, which must outlive them. Splitting stops at 12 fields,
// more than the 10 of the longest message, so an overlong line still fails the decoders' exact
// field counts.
std::vector<std::string_view> fields_of(std::string_view text) {
  std::vector<std::string_view> fields;
  while (fields.size() < 12) {
    const size_t end = text.find(kSeparator);
    // Without a further separator `end` is npos and substr takes the whole rest, so an empty text
    // gives one empty field.
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return fields;
}

std::string known_or_dash(const std::string& text) {
  return text.empty() ? kNotKnown : text;
}

// "D:FT8", "R:USB": a kind, a colon and a mode of letters and digits.
bool is_mode_text(std::string_view text) {
  // The length is tested first because text[0] and text[1] are read after it.
  return text.size() >= 3 && text.size() <= kLargestMode && (text[0] == 'D' || text[0] == 'R') &&
         text[1] == ':' && std::all_of(text.begin() + 2, text.end(), is_letter_or_digit);
}

}  // namespace

// Applies the same check as the reader, so a mode kept here is not refused at the other end. "ft8"
// with `digital` gives "D:FT8"; an empty mode or one with a hyphen gives "".
std::string station_mode_text(bool digital, std::string_view mode) {
  const std::string text = (digital ? "D:" : "R:") + con::upper_case(mode);
  return is_mode_text(text) ? text : "";
}

namespace {

std::optional<StationMessage> decode_qso(const std::vector<std::string_view>& f) {
  // Nine fields when the mode is left out, ten when it is there. The count must be settled before
  // any f[i] is read.
  if (f.size() != 9 && f.size() != 10) return std::nullopt;
  StationMessage m;
  m.kind = StationMessageKind::kQso;
  const std::optional<int> generation = whole_number(f[2], kLargestGeneration);
  const std::optional<int> record = whole_number(f[3], kLargestRecord);
  if (!generation || *generation < 1 || !record || *record < kFirstQsoRecord) return std::nullopt;
  if (!is_band_text(f[4]) || !is_grid_time_text(f[5]) || !is_call_text(f[6])) return std::nullopt;
  // Date and time are known together or not at all: a dash in just one of them falls through to
  // the digit checks and the message is refused.
  const bool no_moment = f[7] == kNotKnown && f[8] == kNotKnown;
  if (!no_moment && (!digits_of_length(f[7], 8) || !digits_of_length(f[8], 6))) return std::nullopt;
  if (f.size() == 10 && !is_mode_text(f[9])) return std::nullopt;
  m.generation = *generation;
  m.record = *record;
  // In the order of QsoRecord's members: band, grid-and-time, call.
  m.qso = {std::string(f[4]), std::string(f[5]), std::string(f[6])};
  if (f.size() == 10) m.mode = std::string(f[9]);
  if (!no_moment) {
    m.date = std::string(f[7]);
    m.time = std::string(f[8]);
  }
  return m;
}

std::optional<StationMessage> decode_generation(const std::vector<std::string_view>& f) {
  if (f.size() != 4) return std::nullopt;
  const std::optional<int> generation = whole_number(f[2], kLargestGeneration);
  // A count, not a record number, so 0 is allowed: a new generation may start with an empty log.
  const std::optional<int> count = whole_number(f[3], kLargestRecord);
  if (!generation || *generation < 1 || !count) return std::nullopt;
  StationMessage m;
  m.kind = StationMessageKind::kGeneration;
  m.generation = *generation;
  // The `record` member does double duty and holds the QSO count for this kind.
  m.record = *count;
  return m;
}

std::optional<StationMessage> decode_here(const std::vector<std::string_view>& f) {
  if (f.size() != 4) return std::nullopt;
  const std::optional<int> to_send = whole_number(f[3], kLargestRecord);
  if ((f[2] != kNotKnown && !is_band_text(f[2])) || !to_send) return std::nullopt;
  // The generation stays 0, as a beacon belongs to none.
  StationMessage m;
  m.kind = StationMessageKind::kHere;
  if (f[2] != kNotKnown) m.qso.band = std::string(f[2]);
  m.to_send = *to_send;
  return m;
}

// Only letters, digits and "_", so the name is one token of a subject.
std::string name_token(std::string_view text) {
  std::string token;
  for (char c : text) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    token += is_letter_or_digit(upper) ? upper : '_';
    // Cut after the character is added, so a token has at most 16 characters. "dl1abc/p" becomes
    // "DL1ABC_P".
    if (token.size() == kLargestCall) break;
  }
  // An empty token would leave a gap in the name, so "_" stands in for it.
  return token.empty() ? "_" : token;
}

}  // namespace

// With neither a dot nor a wildcard allowed, a name is exactly one token of a NATS subject, and it
// cannot contain the tab of the message text.
bool is_position_name(std::string_view name) {
  return !name.empty() && name.size() <= 8 &&
         std::all_of(name.begin(), name.end(), is_letter_or_digit);
}

// Writes the fields in the order the decoders index them, so both sides must change together.
// Nothing is checked here: a value outside the decoders' limits is written all the same and
// refused on reading.
std::string encode_message(const StationMessage& m) {
  const std::string t(1, kSeparator);
  switch (m.kind) {
    case StationMessageKind::kQso:
      // An unknown mode adds neither a dash nor a separator, which gives the nine-field form.
      return "Q" + t + m.position + t + std::to_string(m.generation) + t +
             std::to_string(m.record) + t + m.qso.band + t + m.qso.grid_time + t + m.qso.call + t +
             known_or_dash(m.date) + t + known_or_dash(m.time) + (m.mode.empty() ? "" : t + m.mode);
    case StationMessageKind::kGeneration:
      return "G" + t + m.position + t + std::to_string(m.generation) + t + std::to_string(m.record);
    case StationMessageKind::kHere:
      return "H" + t + m.position + t + known_or_dash(m.qso.band) + t + std::to_string(m.to_send);
  }
  return {};
}

std::optional<StationMessage> decode_message(std::string_view text) {
  if (text.size() > kLargestStationMessage) return std::nullopt;
  const std::vector<std::string_view> f = fields_of(text);
  // Kind and position are common to all messages and are checked here, so the decoders start at
  // f[2].
  if (f.size() < 2 || f[0].size() != 1 || !is_position_name(f[1])) return std::nullopt;
  std::optional<StationMessage> m;
  if (f[0] == "Q") m = decode_qso(f);
  if (f[0] == "G") m = decode_generation(f);
  if (f[0] == "H") m = decode_here(f);
  // The decoders leave the position empty; it is filled in only for a message that passed.
  if (m) m->position = std::string(f[1]);
  return m;
}

// Position "6M", generation 3, record 12 gives "6M.3.12", and the start of that generation
// "6M.3.G", which no record number can equal. A resent record keeps its id, while the same record
// in a new generation gets a fresh one.
std::string message_id(const StationMessage& m) {
  const std::string head = m.position + "." + std::to_string(m.generation) + ".";
  return m.kind == StationMessageKind::kGeneration ? head + "G" : head + std::to_string(m.record);
}

// Different texts can give the same name, as "A/B" and "A-B" both become "A_B";
// stream_description() tells them apart.
std::string stream_name(const StationKey& station) {
  return "KESTREL_" + name_token(station.call) + "_" + name_token(station.header.grid_time) + "_" +
         name_token(station.header.call);
}

std::string stream_description(const StationKey& station) {
  // The readable part keeps only characters no JSON writer can trip on; the
  // hash of the exact texts tells apart what that leaves alike.
  auto readable = [](const std::string& text) {
    std::string kept;
    for (char c : text)
      kept += (is_letter_or_digit(c) || (c >= 'a' && c <= 'z') ||
               std::string_view(" /-.,:()").find(c) != std::string_view::npos)
                  ? c
                  : '?';
    return kept;
  };
  // Changing the constants, the order of the texts or the step below would give the same station a
  // different description.
  uint64_t hash = 14695981039346656037ULL;
  for (const std::string& text :
       {station.call, station.header.band, station.header.grid_time, station.header.call}) {
    // The newline closes each text, so "AB","C" and "A","BC" do not run together into the same
    // bytes. Unsigned char keeps bytes above 127 from being sign-extended into the hash.
    for (unsigned char c : text + '\n') hash = (hash ^ c) * 1099511628211ULL;
  }
  // Sixteen hex digits of the 64-bit hash and the closing null.
  char hex[17];
  snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return "KESTREL station " + readable(station.call) + ", " + readable(station.header.band) +
         " from " + readable(station.header.grid_time) + ", contest code " +
         readable(station.header.call) + " #" + hex;
}

std::string qso_subject(const std::string& stream, const std::string& position) {
  return "kestrel." + stream + ".qso." + position;
}
// In NATS "*" matches exactly one token, here any position's name.
std::string qso_subjects(const std::string& stream) {
  return "kestrel." + stream + ".qso.*";
}
std::string here_subject(const std::string& stream, const std::string& position) {
  return "kestrel." + stream + ".here." + position;
}
std::string here_subjects(const std::string& stream) {
  return "kestrel." + stream + ".here.*";
}

}  // namespace kestrel
