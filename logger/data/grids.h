// The one rule for a grid square, as every part of the suite takes it: a
// field of two letters A to R and a square of two digits (FN31). A text
// that breaks it is no grid anywhere: not typed, not logged, not moved to,
// not exported, not located.
#pragma once

#include <string_view>

namespace kestrel {

// Two upper-case letters A to R: one of the 324 fields (FN).
bool is_field(std::string_view text);
// A field and two digits, upper case (FN31); RR73, FT8's sign-off, is never
// a grid, though it would name a square by the North Pole.
bool is_grid(std::string_view text);

}  // namespace kestrel
