// The end of a run of the logger: its last lines on the screen.
#include "closing.h"

#include "data/log_names.h"

namespace kestrel {

int close_run(Run& run) {
  con::Console& c = run.console;
  // Digital QSOs that came after logging ended are in the journal only.
  con::deliver_datagrams(c);
  const int late = run.digital.after_logging;
  const std::string digital =
      late == 0 ? ""
                : "Digital QSOs received after logging ended: " + std::to_string(late) +
                      ", kept in " + journal_file_name(run.settings.base_name);
  if (run.station.call == kPrinterSetupStation) {
    // This station's exit keeps the menu on the screen.
    if (!digital.empty()) con::print_at(c, 20, 5, digital);
    return 0;
  }
  con::clear_screen(c);
  con::locate(c, 4, 5);
  if (!run.settings.printer_in_use) {
    con::print_line(c, 5, "To print logs or other outputs, turn on the printer");
    con::new_line(c);
    con::print_line(c, 5, "and re-run the program.");
    con::new_line(c);
    con::new_line(c);
  }
  if (!digital.empty()) con::print_line(c, 5, digital);
  return 0;
}

}  // namespace kestrel
