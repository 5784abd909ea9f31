// HEADINGS on the terminal.
#include "headings.h"
#include "terminal/terminal_backend.h"

namespace {

// Hands the help text and headings_main to the terminal runner, whose result is the exit status.
constexpr const char* kHelpText =
    "Usage: headings\n"
    "\n"
    "The beam-heading editor. Start it in the directory of your contest files:\n"
    "it keeps BEAM.DAT there, up to 100 call signs with the antenna heading to\n"
    "each, which the logger shows for B and a call. Its menu edits and adds\n"
    "records, prints them (to PRINTER.PRN) and sorts them by call sign;\n"
    "everything is asked on the screen. BEAM.DAT and NAME.DAT are made empty\n"
    "when missing.\n"
    "\n"
    "  --help  this text\n";

}  // namespace

// The 100 call signs promised in the help text are kSlots in beam_table.h, so the two must change
// together.
int main(int argc, char** argv) {
  return con::run_in_terminal("headings", argc, argv, kHelpText, headings::headings_main);
}
