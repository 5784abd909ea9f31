// The station an FT8 or FT4 message comes from, and its grid when the
// message carries one: "CQ Q1AW FN42", "CQ TEST Q1AW FN42", "Q2BB Q1AW R
// FN42"; the sender alone in "Q2BB Q1AW RR73", "Q2BB Q1AW -12" and the like.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

struct HeardStation {
  std::string call;  // as sent, "Q1AW" or a rover's "Q1AW/R"
  std::string grid;  // "FN42", or "" when the message carries none
};

// Nothing for a message that names no call sign the logger would take.
std::optional<HeardStation> heard_station_of(std::string_view message);

}  // namespace kestrel
