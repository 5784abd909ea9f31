// Keys as the programs take them: one code page 437 character, or
// character 0 and the PC scan code for a function or cursor key.
#pragma once

#include <string>

namespace con {

// A typed character: Enter as CR, both Backspace codes as BS; a character
// with no code page 437 form gives "".
std::string key_of_character(char32_t ch);
// Teaches the terminal library the sequences terminals commonly send for
// function and cursor keys, also those its description of the terminal
// lacks, so that no such key arrives as Esc and loose characters.
void learn_key_sequences();
// A function or cursor key from the terminal library; "" when not used.
std::string key_of_code(int code);

}  // namespace con
