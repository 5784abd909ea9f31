// The directory of LOG files and the file-name prompt with its refusals.
#include <string>

#include "directory.h"
#include "startup/lines.h"
#include "startup/startup_steps.h"

namespace kestrel {
namespace {

using con::End;

constexpr size_t kBaseNameMax = 8;

// Characters a plain file name of the current directory cannot hold: a
// typed name never reaches another directory or device.
bool can_stand_in_file_name(char ch) {
  const unsigned char byte = static_cast<unsigned char>(ch);
  if (byte <= ' ' || byte >= 127) return false;
  return std::string_view("/\\:*?\"<>|").find(ch) == std::string_view::npos;
}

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
  con::list_directory(c, ".LOG");
  con::print(c, "   If you are starting a new LOG, use a new filename.");
  con::tab(c, 60);
  con::colour(c, con::kHighlight);
  con::print(c, run.settings.printer_in_use ? " Printer on line " : " Printer off line ");
  con::colour(c, con::kNormalText);
  con::new_line(c);
  con::new_line(c);
  print_line(c, 6, "The file extension .LOG is assumed and will be");
  print_line(c, 8, "added to what you enter for the filename.");
  con::new_line(c);
  con::new_line(c);
}

std::string file_name_fault(std::string_view name) {
  if (name.find('.') != std::string_view::npos) return "Do not enter a file extension !";
  for (char ch : name) {
    if (!can_stand_in_file_name(ch))
      return "No path, blanks or  \\ / : * ? \" < > |  in a filename !";
  }
  if (name.size() > kBaseNameMax) return "Max of 8 characters";
  return "";
}

std::string ask_base_name(Run& run) {
  con::Console& c = run.console;
  int empty_entries = 0;
  for (;;) {
    con::tab(c, 8);
    const std::string entry =
        con::upper_case(con::read_line(c, "Enter Disk Filename  ex: 92JANSS   "));
    if (entry.empty()) {
      if (++empty_entries == 2) con::end_program(0);
      print_line(c, 11, " Hit [ Enter ] again to quit the program....");
      continue;
    }
    const std::string fault = file_name_fault(entry);
    if (fault.empty()) return entry;
    refuse(c, fault);
  }
}

}  // namespace kestrel
