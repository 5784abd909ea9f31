// Reading the standard FT8 and FT4 messages: the first word is the call
// sign called (or CQ with its target), the next the sender, then at most a
// grid, a report or a sign-off.
#include "digital/heard_station.h"

#include <vector>

#include "data/call_signs.h"
#include "data/grids.h"

namespace kestrel {
namespace {

constexpr size_t kMostWords = 4;  // "CQ TEST Q1AW FN42", "Q2BB Q1AW R FN42"

std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty() && words.size() <= kMostWords) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const size_t end = text.find(' ');
    words.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  }
  return words;
}

// A call the decoder recovered from its hash comes in angle brackets;
// "<...>" is one it could not recover.
std::string_view without_brackets(std::string_view word) {
  if (word.size() > 2 && word.front() == '<' && word.back() == '>')
    return word.substr(1, word.size() - 2);
  return word;
}

// A rover's call is checked in its logged form with a grid in place of
// the R, as long as any. "CQ 145 Q1AW" calls on 145 MHz: two digits first
// are never a call.
bool is_call(std::string_view word) {
  return !call_as_logged(without_brackets(word), "FN42").empty();
}

}  // namespace

std::optional<HeardStation> heard_station_of(std::string_view message) {
  std::vector<std::string_view> words = words_of(message);
  if (words.size() < 2 || words.size() > kMostWords) return std::nullopt;
  size_t sender = 1;
  if (words[0] == "CQ" || words[0] == "QRZ") {
    // "CQ TEST", "CQ NA", "CQ 145": the word after CQ says whom it calls.
    if (words.size() > 2 && !is_call(words[1])) sender = 2;
  } else if (!is_call(words[0]) && words[0] != "<...>") {
    return std::nullopt;  // free text
  }
  if (sender >= words.size() || !is_call(words[sender])) return std::nullopt;
  std::string_view grid;
  const size_t after = sender + 1;
  if (words.size() == after + 1 && is_grid(words[after])) grid = words[after];
  if (words.size() == after + 2 && words[after] == "R" && is_grid(words[after + 1]))
    grid = words[after + 1];
  return HeardStation{std::string(without_brackets(words[sender])), std::string(grid)};
}

}  // namespace kestrel
