// The reply reader: whole lines first, then whole replies, each checked
// before it is used.
#include "rig/rig_reply.h"

#include <optional>

namespace kestrel {
namespace {

// Bytes gather into lines and lines into one pending reply, which becomes a RigReply only once its
// RPRT line has come and its values have passed the checks. feed() cuts the lines, take_line()
// sorts them into command, field or end, and end_reply() builds the result. The pending line,
// command and fields stay in the reader between calls, so a reply may be split anywhere. What
// breaks the order goes through drop(), which discards the pending reply and counts it.
bool is_command_name(std::string_view name) {
  if (name.empty()) return false;
  for (char ch : name) {
    if (!(ch >= 'a' && ch <= 'z') && ch != '_') return false;
  }
  return true;
}

// A frequency as the daemon writes it: whole hertz, perhaps with a
// fraction of zeros ("432100000", "432100000.000000").
std::optional<uint64_t> frequency_of(std::string_view text) {
  const size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  if (point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    // "432100000.5" is refused rather than rounded; "432100000." passes, its fraction being empty.
    if (fraction.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
  }
  // Twelve digits are enough for kHighestRigHz and keep the sum below 10^12, so hz cannot
  // overflow.
  if (whole.empty() || whole.size() > 12) return std::nullopt;
  uint64_t hz = 0;
  for (char ch : whole) {
    if (ch < '0' || ch > '9') return std::nullopt;
    hz = hz * 10 + static_cast<uint64_t>(ch - '0');
  }
  if (hz < kLowestRigHz || hz > kHighestRigHz) return std::nullopt;
  return hz;
}

bool is_mode_name(std::string_view mode) {
  if (mode.empty() || mode.size() > kRigModeChars) return false;
  for (char ch : mode) {
    if (!(ch >= 'A' && ch <= 'Z') && !(ch >= '0' && ch <= '9')) return false;
  }
  return true;
}

}  // namespace

// dropped_ is kept, so the count runs on over a new connection.
void RigReplyReader::reset() {
  line_.clear();
  skipping_line_ = false;
  command_.clear();
  fields_.clear();
}

void RigReplyReader::drop() {
  ++dropped_;
  command_.clear();
  fields_.clear();
}

std::vector<RigReply> RigReplyReader::feed(std::string_view bytes) {
  std::vector<RigReply> replies;
  for (char ch : bytes) {
    if (ch == '\n') {
      if (!skipping_line_) take_line(line_, replies);
      skipping_line_ = false;
      line_.clear();
    } else if (skipping_line_) {
    } else if (line_.size() == kRigLineBytes) {
      // The 257th byte of a line lands here. The reply is dropped once, and the rest is swallowed
      // up to the newline so that its tail is not read as a line of its own.
      skipping_line_ = true;
      line_.clear();
      drop();
    } else {
      line_.push_back(ch);
    }
  }
  return replies;
}

void RigReplyReader::take_line(std::string_view line, std::vector<RigReply>& replies) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.substr(0, 5) == "RPRT ") return end_reply(line.substr(5), replies);
  const size_t colon = line.find(':');
  const bool has_colon = colon != std::string_view::npos;
  if (command_.empty()) {
    // Between replies only a command line may come: "get_freq:", "set_freq: 432100000".
    if (!has_colon || !is_command_name(line.substr(0, colon)) ||
        (colon + 1 < line.size() && line[colon + 1] != ' '))
      return drop();
    // The text after the colon is discarded, so a set_freq reply does not carry the frequency that
    // was set.
    command_ = line.substr(0, colon);
    return;
  }
  // With 14 fields held, the command and RPRT lines make 16, so a fifteenth field drops the whole
  // reply. An empty line inside a reply drops it too.
  if (!has_colon || colon + 1 >= line.size() || line[colon + 1] != ' ' ||
      fields_.size() + 2 >= kRigReplyLines)
    return drop();
  fields_.emplace_back(line.substr(0, colon), line.substr(colon + 2));
}

void RigReplyReader::end_reply(std::string_view rprt, std::vector<RigReply>& replies) {
  const std::string command = command_;
  // The members are emptied before any check, so each way out leaves the reader ready for the next
  // command line.
  const auto fields = std::move(fields_);
  command_.clear();
  fields_.clear();
  if (command.empty() || rprt != "0") return drop();
  // The first field of a name wins. The view points into the local fields, so a value must be
  // copied into the reply before returning.
  auto field = [&](std::string_view key) -> std::optional<std::string_view> {
    for (const auto& [name, value] : fields) {
      if (name == key) return value;
    }
    return std::nullopt;
  };
  RigReply reply;
  if (command == "get_freq") {
    const auto text = field("Frequency");
    const auto hz = text ? frequency_of(*text) : std::nullopt;
    if (!hz) return drop();
    reply.kind = RigReplyKind::kFrequency;
    reply.frequency_hz = *hz;
  } else if (command == "get_mode") {
    const auto mode = field("Mode");
    if (!mode || !is_mode_name(*mode)) return drop();
    reply.kind = RigReplyKind::kMode;
    reply.mode = *mode;
  } else if (command == "set_freq") {
    reply.kind = RigReplyKind::kFrequencySet;
  } else {
    return drop();
  }
  replies.push_back(std::move(reply));
}

}  // namespace kestrel
