// Decoding the terminal's keys into the key texts the programs read.
#include "terminal/keys.h"

#include <curses.h>

#include "terminal/cp437.h"

namespace con {
namespace {

// Turns what ncurses reports for a key into a key text: typed characters through
// key_of_character(), key codes through key_of_code(). An empty result means the key has no text
// here. Function and cursor keys become two bytes, a zero and a scan code; the zero is built by
// count, since a "\0" literal would convert to an empty string. learn_key_sequences() needs
// ncurses already started, as define_key() adds to the current terminal's keys.
std::string extended(int scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

struct KeySequence {
  const char* bytes;
  int code;
};

// Terminals differ in what they send, so one key has several sequences, all leading to the same
// ncurses code.
constexpr KeySequence kKeySequences[] = {
    {"\x1b[1~", KEY_HOME},  {"\x1b[H", KEY_HOME},    {"\x1bOH", KEY_HOME},   {"\x1b[7~", KEY_HOME},
    {"\x1b[4~", KEY_END},   {"\x1b[F", KEY_END},     {"\x1bOF", KEY_END},    {"\x1b[8~", KEY_END},
    {"\x1b[2~", KEY_IC},    {"\x1b[3~", KEY_DC},     {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE},
    {"\x1b[A", KEY_UP},     {"\x1b[B", KEY_DOWN},    {"\x1b[C", KEY_RIGHT},  {"\x1b[D", KEY_LEFT},
    {"\x1bOA", KEY_UP},     {"\x1bOB", KEY_DOWN},    {"\x1bOC", KEY_RIGHT},  {"\x1bOD", KEY_LEFT},
    {"\x1bOP", KEY_F(1)},   {"\x1bOQ", KEY_F(2)},    {"\x1bOR", KEY_F(3)},   {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)},  {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
    {"\x1b[15~", KEY_F(5)}, {"\x1b[17~", KEY_F(6)},  {"\x1b[18~", KEY_F(7)}, {"\x1b[19~", KEY_F(8)},
    {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)},
};

// PC scan codes of the cursor keys; the keypad's corners count as the keys
// they stand for.
struct ScanCode {
  int code;
  int scan;
};

constexpr ScanCode kScanCodes[] = {
    {KEY_HOME, 71},  {KEY_A1, 71},    {KEY_UP, 72},  {KEY_PPAGE, 73}, {KEY_A3, 73},
    {KEY_LEFT, 75},  {KEY_RIGHT, 77}, {KEY_END, 79}, {KEY_C1, 79},    {KEY_DOWN, 80},
    {KEY_NPAGE, 81}, {KEY_C3, 81},    {KEY_IC, 82},  {KEY_DC, 83},
};

}  // namespace

void learn_key_sequences() {
  for (const KeySequence& k : kKeySequences) define_key(k.bytes, k.code);
}

std::string key_of_character(char32_t ch) {
  // Tested before the control characters below, which would let LF through as itself.
  if (ch == '\r' || ch == '\n') return "\r";
  if (ch == 8 || ch == 127) return "\b";
  if (ch == 0) return "";  // would read as the start of a two-character key
  // Control characters pass unchanged, Esc as byte 27, without the code page lookup.
  if (ch < 32) return std::string(1, static_cast<char>(ch));
  // For example é, U+00E9, becomes byte 130.
  int byte = unicode_to_cp437(ch);
  if (byte < 0) return "";
  return std::string(1, static_cast<char>(byte));
}

std::string key_of_code(int code) {
  if (code == KEY_ENTER) return "\r";
  if (code == KEY_BACKSPACE) return "\b";
  // F1 to F10 have consecutive scan codes: F1 gives 59, F10 gives 59 + 9 = 68. F11 and up match
  // nothing below and give "".
  if (code >= KEY_F(1) && code <= KEY_F(10)) return extended(59 + code - KEY_F(1));
  for (const ScanCode& k : kScanCodes) {
    if (k.code == code) return extended(k.scan);
  }
  return "";
}

}  // namespace con
