// The directory of LOG files and the file-name prompt with its refusals.
#include <string>

#include "data/log_names.h"
#include "directory.h"
#include "startup/lines.h"
#include "startup/startup_steps.h"

namespace kestrel {
namespace {

using con::End;

// Shows the log directory and asks for a file name until one is acceptable or the user gives up.
// The name rules are in base_name_fault(); a fault text is shown through this function and the
// prompt comes again, while an empty text means the name is good.
void refuse(con::Console& c, const std::string& why) {
  con::error_beep(c);
  con::new_line(c);
  print_line(c, 5, why);
  con::new_line(c);
}

}  // namespace

void show_log_directory(Run& run) {
  con::Console& c = run.console;
  con::clear_screen(c);
  con::list_directory(c, kLogExtension);
  con::print(c, "   If you are starting a new LOG, use a new filename.");
  con::tab(c, 60);
  con::colour(c, con::kHighlight);
  con::print(c, run.settings.printer_in_use ? " Printer on line " : " Printer off line ");
  // The normal colour is put back at once, or the lines below would be highlighted too.
  con::colour(c, con::kNormalText);
  con::new_line(c);
  con::new_line(c);
  print_line(c, 6, "The file extension .LOG is assumed and will be");
  print_line(c, 8, "added to what you enter for the filename.");
  con::new_line(c);
  con::new_line(c);
}

std::optional<std::string> ask_base_name(Run& run) {
  con::Console& c = run.console;
  int empty_entries = 0;
  for (;;) {
    con::tab(c, 8);
    const std::string entry =
        con::upper_case(con::read_line(c, "Enter Disk Filename  ex: 92JANSS   "));
    if (entry.empty()) {
      // The count is kept over the whole prompt; the second empty entry returns nullopt, which
      // means quit.
      if (++empty_entries == 2) return std::nullopt;
      print_line(c, 11, " Hit [ Enter ] again to quit the program....");
      continue;
    }
    // The entry is already in capitals when checked, and it is returned without the extension.
    const std::string fault = base_name_fault(entry);
    if (fault.empty()) return entry;
    refuse(c, fault);
  }
}

}  // namespace kestrel
