// The entry rules HEADINGS answers its prompts with.
#include "entries.h"

namespace headings {
namespace {

// Shared prompt helpers for the menu screens. read_item loops until input_item accepts the reply,
// while refused_for_quotes only beeps and reports, leaving its caller to ask again.
bool is_blank_or_tab(char ch) {
  return ch == ' ' || ch == '\t';
}

}  // namespace

void please_wait(con::Console& c, const char* doing) {
  con::tab(c, 5);
  con::print(c, "Please wait", con::End::kLine);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, doing, con::End::kLine);
  con::show_now(c);
}

void two_second_pause(con::Console& c) {
  con::pause(c, 2, false);
}

bool refused_for_quotes(con::Console& c, const std::string& text) {
  if (text.find('"') == std::string::npos) return false;
  con::editor_beep(c);
  return true;
}

std::optional<std::string> input_item(std::string_view reply) {
  size_t start = 0;
  while (start < reply.size() && is_blank_or_tab(reply[start])) ++start;
  reply.remove_prefix(start);
  if (!reply.empty() && reply.front() == '"') {
    const size_t close = reply.find('"', 1);
    // An opening quote without a closing one takes the rest of the reply as it stands, commas and
    // trailing blanks included.
    if (close == std::string_view::npos) return std::string(reply.substr(1));
    // Only blanks may follow the closing quote; a tab there means typing the reply again.
    if (reply.find_first_not_of(' ', close + 1) != std::string_view::npos) return std::nullopt;
    return std::string(reply.substr(1, close - 1));
  }
  if (reply.find(',') != std::string_view::npos) return std::nullopt;
  const size_t last = reply.find_last_not_of(' ');
  // npos comes up only for an empty remainder, which gives an empty item.
  return std::string(reply.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string read_item(con::Console& c, std::string_view prompt) {
  for (;;) {
    std::optional<std::string> item = input_item(con::read_line_q(c, prompt));
    if (item) return *item;
    con::print(c, "Redo from start", con::End::kLine);
  }
}

}  // namespace headings
