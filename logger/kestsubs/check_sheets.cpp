// The check sheets of the print menu.
#include "kestsubs/check_sheets.h"

namespace kestsubs {

std::string suffix_key(const std::string& call) { return call; }
void print_check_sheets(con::Console&, const CheckSheetLog&) {}

}  // namespace kestsubs
