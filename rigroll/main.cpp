// RIGROLL on the terminal.
#include "rigroll.h"
#include "terminal/terminal_backend.h"

namespace {

// Hands rigroll_main to the terminal runner together with the program name, the command line and
// the help text, and returns the runner's result as the exit status of the process.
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
  return con::run_in_terminal("rigroll", argc, argv, kHelpText, rigroll::rigroll_main);
}
