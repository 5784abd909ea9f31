// What every entry of RIGROLL shares: the refusal of a double quote, the
// band-length message and the two-second pause that holds a message.
#pragma once

#include <string>

#include "console.h"

namespace rigroll {

constexpr size_t kBandLength = 5;  // the digits of the highest band, 24000

// A two-second hold that a key does not cut short.
void two_second_pause(con::Console& c);

// A line of EQUIP.DAT cannot carry a double quote: true (after the editor
// beep, "Do not use quotes" and the pause) when the text holds one.
bool refused_for_quotes(con::Console& c, const std::string& text);

// The operator typed more than the band's digits: a fresh screen with the
// editor beep and the reminder.
void band_length_message(con::Console& c);

}  // namespace rigroll
