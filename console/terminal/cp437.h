// Code page 437, the character set of the programs' screens and files, and
// its Unicode counterparts for showing it on a UTF-8 terminal and for taking
// typed characters back.
#pragma once

#include <string>

namespace con {

// The Unicode character that shows a code page 437 byte (0 shows as a blank).
char32_t cp437_to_unicode(unsigned char byte);
// The code page 437 byte for a typed character; -1 when it has none.
int unicode_to_cp437(char32_t ch);
// UTF-8 bytes of one character.
std::string utf8(char32_t ch);

}  // namespace con
