// Numeric text forms and the small text helpers every screen uses.
#include "text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace con {

std::string numeric_text(double value) {
  char buf[48];
  // Whole numbers below 1e15 keep all their digits; %.7g would turn 12345678 into 1.234568e+07.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
  } else {
    std::snprintf(buf, sizeof buf, "%.7g", std::fabs(value));
  }
  // The digits above are unsigned, so the sign column is filled only here.
  return (value < 0 ? "-" : " ") + std::string(buf);
}

// Reads the number that starts the text and ignores the rest: "1.2G" gives 1.2, and "1e5" gives 1
// because exponents are not taken.
double numeric_value(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      digits = true;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += ch;
  }
  // Empty text, a lone sign or a lone point counts as 0.
  if (!digits) return 0;
  return std::strtod(number.c_str(), nullptr);
}

std::string thousands(double value) {
  long long whole = std::llround(value);
  bool negative = whole < 0;
  std::string digits = std::to_string(negative ? -whole : whole);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 1234 at i = 1.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  if (negative) grouped = "-" + grouped;
  // Wider numbers are shown whole rather than cut.
  if (grouped.size() < 7) grouped = spaces(7 - static_cast<int>(grouped.size())) + grouped;
  return grouped;
}

// Only ASCII letters change, whatever the locale.
std::string upper_case(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

std::string spaces(int n) {
  return repeat(' ', n);
}

// A negative n gives an empty string; as an unsigned length it would be huge.
std::string repeat(char ch, int n) {
  return std::string(n > 0 ? n : 0, ch);
}

}  // namespace con
