// The numeric text forms and small text helpers, apart from the screen, so
// that the tables and files below every screen can use them alone.
#pragma once

#include <string>
#include <string_view>

namespace con {

std::string numeric_text(double value);  // " 144", "-3"
double numeric_value(std::string_view text);
std::string thousands(double value);  // "###,###": "  1,234"
std::string upper_case(std::string_view text);
std::string spaces(int n);
std::string repeat(char ch, int n);

}  // namespace con
