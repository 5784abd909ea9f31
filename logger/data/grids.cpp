// The grid rule: fields A to R, squares 00 to 99, and RR73 left out.
#include "data/grids.h"

namespace kestrel {
namespace {

bool is_field_letter(char ch) {
  return ch >= 'A' && ch <= 'R';
}

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

bool is_field(std::string_view text) {
  return text.size() == 2 && is_field_letter(text[0]) && is_field_letter(text[1]);
}

bool is_grid(std::string_view text) {
  return text.size() == 4 && is_field(text.substr(0, 2)) && is_digit(text[2]) &&
         is_digit(text[3]) && text != "RR73";
}

}  // namespace kestrel
