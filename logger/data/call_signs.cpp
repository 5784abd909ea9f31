// The call-sign rule: its length, the digit second or third, the
// characters of a call from outside the keyboard, a rover's form.
#include "data/call_signs.h"

#include <algorithm>

#include "data/grids.h"
#include "text.h"

namespace kestrel {
namespace {

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

// Since the search begins at index 1, a result of 0 is free to mean no digit. When both places
// hold digits the earlier wins: Q12AB gives 1, QA1AW gives 2.
size_t call_sign_digit(std::string_view call) {
  for (size_t p = 1; p <= 2; ++p) {
    if (p < call.size() && is_digit(call[p])) return p;
  }
  return 0;
}

bool numerals_in_a_row(std::string_view call) {
  const size_t p = call_sign_digit(call);
  return p != 0 && p + 1 < call.size() && is_digit(call[p + 1]);
}

bool starts_with_two_digits(std::string_view entry) {
  return entry.size() >= 2 && is_digit(entry[0]) && is_digit(entry[1]);
}

bool call_sign_characters(std::string_view call) {
  return std::all_of(call.begin(), call.end(),
                     [](char ch) { return (ch >= 'A' && ch <= 'Z') || is_digit(ch) || ch == '/'; });
}

// The size test keeps a bare "/R" from counting, so at least one character stands before the
// slash.
bool is_rover_marked(std::string_view call) {
  return call.size() > 2 && call.substr(call.size() - 2) == "/R";
}

std::string rover_call_in_grid(std::string_view call, std::string_view grid) {
  if (!is_rover_marked(call)) return std::string(call);
  if (!is_grid(grid)) return "";
  // Only the R is cut and the slash stays: Q1AW/R becomes "Q1AW/" and then Q1AW/FN42.
  return std::string(call.substr(0, call.size() - 1)) + std::string(grid);
}

std::string rover_call_sent(std::string_view logged) {
  const size_t slash = logged.rfind('/');
  if (slash == std::string_view::npos || !is_grid(logged.substr(slash + 1)))
    return std::string(logged);
  return std::string(logged.substr(0, slash)) + "/R";
}

std::string call_as_logged(std::string_view sent, std::string_view grid) {
  // Upper-casing comes first because is_rover_marked knows only a capital "/R"; the grid is taken
  // as given, and must already be upper case for a rover.
  const std::string call = rover_call_in_grid(con::upper_case(sent), grid);
  // The length is that of the logged form, so the slash and grid take five of a rover's 11
  // characters. The "" of a rover without a grid fails here too.
  const bool shaped = call.size() >= kShortestCall && call.size() <= kLongestCall &&
                      !starts_with_two_digits(call) && call_sign_digit(call) != 0;
  return shaped && call_sign_characters(call) ? call : "";
}

}  // namespace kestrel
