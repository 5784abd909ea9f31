// What the entries of HEADINGS share: the two-second hold, the refusal of a
// double quote, and the item input that answers "Redo from start".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console.h"

namespace headings {

// "Please wait" at column 5, a blank line and what the program is doing,
// shown at once.
void please_wait(con::Console& c, const char* doing);

// A two-second hold that a key does not cut short.
void two_second_pause(con::Console& c);

// A line of BEAM.DAT cannot carry a double quote: true, after the editor
// beep, when the text holds one.
bool refused_for_quotes(con::Console& c, const std::string& text);

// The item a reply holds: blanks and tabs before it and blanks after it
// dropped, a pair of enclosing double quotes removed. nullopt when the
// reply must be typed again: a comma outside double quotes, or anything
// but blanks after the closing quote.
std::optional<std::string> input_item(std::string_view reply);

// Reads one item after `prompt` and "? "; a reply that is not one item is
// answered with "Redo from start" on a line of its own and asked again.
std::string read_item(con::Console& c, std::string_view prompt);

}  // namespace headings
