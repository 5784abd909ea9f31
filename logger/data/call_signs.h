// The one rule for a call sign, as every part of the suite takes it. At the
// call-sign prompt an entry of 3 to 11 characters (the entry holds no more)
// that does not start with two digits (those make a band: "12" for 1296
// MHz) is a call when its second or third character is a digit (Q1AW,
// QA1AW). A call from outside the keyboard (WSJT-X, a decode) must also be
// of letters, digits and "/" alone, and a rover's "/R" is logged in the
// logger's own rover form, the call, "/" and the grid it is in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrel {

inline constexpr size_t kShortestCall = 3;
inline constexpr size_t kLongestCall = 11;
// The station's own call with a portable prefix or suffix (VE3/Q1AW/P)
// may run longer than any call the logger logs.
inline constexpr size_t kLongestStationCall = 13;

// Where the digit the rule asks for stands, counted from 0 (1 or 2); 0
// when neither the second nor the third character is a digit.
size_t call_sign_digit(std::string_view call);
// A second digit right after that one (Q12AB, QA12AB): such calls sort
// badly on the check sheets, and the prompt asks before it logs one.
bool numerals_in_a_row(std::string_view call);
// Two digits first: a band at the call-sign prompt, never a call.
bool starts_with_two_digits(std::string_view entry);
// Upper-case letters, digits and "/" only.
bool call_sign_characters(std::string_view call);
// A rover's call as sent, with "/R" after it (Q1AW/R).
bool is_rover_marked(std::string_view call);
// Q1AW/R in FN42 as the logger keeps it: Q1AW/FN42; "" without a grid. Any
// other call as it is.
std::string rover_call_in_grid(std::string_view call, std::string_view grid);
// Q1AW/FN42, a rover as the logger keeps it, as a rover sends it: Q1AW/R.
// Any other call (Q1AW/P among them) as it is.
std::string rover_call_sent(std::string_view logged);
// A call from outside the keyboard as the logger logs it: upper-cased, a
// rover's "/R" in the rover form, the whole rule above kept; "" when the
// logger would not log it.
std::string call_as_logged(std::string_view sent, std::string_view grid);

}  // namespace kestrel
