// RIGROLL on the terminal.
#include <cstdio>
#include <string>
#include <vector>

#include "help_option.h"
#include "rigroll.h"
#include "terminal/terminal_backend.h"

namespace {

constexpr const char* kHelpText =
    "Usage: rigroll\n"
    "\n"
    "The equipment-list editor. Start it in the directory of your contest\n"
    "files: it keeps EQUIP.DAT there, the transmitter, receiver and antenna of\n"
    "each band, which the logger prints as the equipment list. Its menu edits\n"
    "and adds bands and prints them (to PRINTER.PRN); everything is asked on\n"
    "the screen. EQUIP.DAT and NAME.DAT are made empty when missing.\n"
    "\n"
    "  --help  this text\n";

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = con::answer_help_option(
          "rigroll", std::vector<std::string>(argv + 1, argv + argc), kHelpText, stdout, stderr))
    return *status;
  return con::run_in_terminal("rigroll", rigroll::rigroll_main);
}
