// Writing and reading ADIF fields and records.
#include "digital/adif.h"

#include <cctype>

#include "text.h"

namespace kestrel {
namespace {

// The longest length a field may claim: more than any QSO field needs, and
// small enough that a wild number cannot take the reader far.
constexpr size_t kLongestField = 65536;
// The longest text between "<" and ">" taken for a tag: a field name, its
// length and type fit many times over. A longer one is free text.
constexpr size_t kLongestTag = 64;

struct Tag {
  std::string name;
  size_t length = 0;
  bool has_length = false;
};

// The tag "<NAME:LENGTH[:TYPE]>" or "<NAME>" between `open` and `close`.
bool parse_tag(std::string_view inside, Tag& tag) {
  const size_t colon = inside.find(':');
  tag.name = con::upper_case(inside.substr(0, colon));
  if (tag.name.empty()) return false;
  for (char ch : tag.name) {
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  }
  if (colon == std::string_view::npos) return true;
  std::string_view rest = inside.substr(colon + 1);
  rest = rest.substr(0, rest.find(':'));
  if (rest.empty() || rest.size() > 6) return false;
  for (char ch : rest) {
    if (ch < '0' || ch > '9') return false;
    tag.length = tag.length * 10 + static_cast<size_t>(ch - '0');
  }
  tag.has_length = true;
  return tag.length <= kLongestField;
}

}  // namespace

std::string adif_field(std::string_view name, std::string_view value) {
  if (value.empty()) return "";
  return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + std::string(value) +
         " ";
}

std::string adif_record_text(const AdifRecord& record) {
  std::string text;
  for (const auto& [name, value] : record) text += adif_field(name, value);
  return text + "<EOR>\r\n";
}

std::vector<AdifRecord> read_adif(std::string_view text, size_t max_records) {
  std::vector<AdifRecord> records;
  const std::optional<size_t> first = adif_records_start(text);
  if (!first) return records;
  read_adif_records(text, *first, max_records,
                    [&records](AdifRecord&& r, size_t) { records.push_back(std::move(r)); });
  return records;
}

std::optional<size_t> adif_records_start(std::string_view text) {
  // A header is any text before the first tag when the file does not start
  // with one; it ends at <EOH>.
  if (text.empty() || text[0] == '<') return 0;
  return adif_header_end(text);
}

std::optional<size_t> adif_header_end(std::string_view bytes) {
  for (size_t open = bytes.find('<'); open != std::string_view::npos;
       open = bytes.find('<', open + 1)) {
    if (con::upper_case(bytes.substr(open, 5)) == "<EOH>") return open + 5;
  }
  return std::nullopt;
}

size_t read_adif_records(std::string_view text, size_t at, size_t max_records,
                         const std::function<void(AdifRecord&&, size_t)>& each) {
  AdifRecord record;
  size_t ended = at;  // just past the last record ended
  size_t first_tag = std::string_view::npos;
  size_t read = 0;
  while (read < max_records) {
    const size_t open = text.find('<', at);
    if (open == std::string_view::npos) break;
    // Each character is looked at once: a "<" before the ">" means this one
    // was a stray "<" in free text, and the search goes on from there.
    const size_t close = text.find_first_of("<>", open + 1);
    if (close == std::string_view::npos) break;
    if (text[close] == '<') {
      at = close;
      continue;
    }
    Tag tag;
    const size_t tag_size = close - open - 1;
    if (tag_size > kLongestTag || !parse_tag(text.substr(open + 1, tag_size), tag)) {
      at = close + 1;  // free text between "<" and ">"
      continue;
    }
    at = close + 1;
    if (first_tag == std::string_view::npos) first_tag = open;
    if (tag.name == "EOR") {
      each(std::move(record), first_tag);
      ++read;
      record.clear();
      ended = at;
      first_tag = std::string_view::npos;
      continue;
    }
    if (tag.name == "EOH") {
      record.clear();
      ended = at;
      first_tag = std::string_view::npos;
      continue;
    }
    if (!tag.has_length) continue;
    if (tag.length > text.size() - at) break;
    record.emplace_back(tag.name, std::string(text.substr(at, tag.length)));
    at += tag.length;
  }
  return ended;
}

std::string adif_value(const AdifRecord& record, std::string_view name) {
  for (const auto& [field, value] : record) {
    if (field == name) return value;
  }
  return "";
}

}  // namespace kestrel
