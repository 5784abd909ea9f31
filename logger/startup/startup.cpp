// Start-up in its fixed order: printer question, station data, file name,
// logging mode, then a new log or a retrieved one, up to the hand-over to
// the logging screen.
#include "startup/startup.h"

#include "data/beam_file.h"
#include "data/log_file.h"
#include "print/log_sheets.h"
#include "startup/startup_steps.h"
#include "startup/station.h"

namespace kestrel {
namespace {

void set_up_run(Run& run) {
  run.log.band_mhz = LogTables{}.band_mhz;
  con::clear_screen(run.console);
  run.printout.page = 1;
  run.printout.utc_day = 1;
  run.log.next_record = kHeaderRecord;
  read_beam_table(run.beams);
}

bool retrieve_log(Run& run) {
  if (!load_log(run)) return false;
  // A log kept read-only can still be printed from; the operator must know
  // before logging that no QSO would be saved.
  if (log_is_read_only(run.settings.log_file_name)) report_log_not_writable(run);
  run.settings.retrieved = true;
  restore_contest(run);
  reprint_offer(run);
  return true;
}

constexpr StartupEnd kStop{StartupEnd::Next::kStop, 0};
constexpr StartupEnd kStopForTheLog{StartupEnd::Next::kStop, 1};

}  // namespace

StartupEnd run_startup(Run& run) {
  RunSettings& settings = run.settings;
  settings.printer_in_use = ask_printer(run);
  run_station_data(run);
  show_log_directory(run);
  const std::optional<std::string> base_name = ask_base_name(run);
  if (!base_name) return kStop;
  settings.base_name = *base_name;
  settings.log_file_name = log_file_name(settings.base_name);
  const std::optional<LoggingMode> mode = ask_logging_mode(run);
  if (!mode) return {StartupEnd::Next::kClosing};
  settings.logging_mode = *mode;
  set_up_run(run);

  const long long length = probe_log(settings.log_file_name);
  if (length > 0 && length < kShortestLogWithQsos && !log_holds_a_qso(settings.log_file_name) &&
      !log_is_header_alone(settings.log_file_name)) {
    refuse_log_without_qsos(run);
    return kStop;
  }
  switch (ask_file_menu(run, length > 0)) {
    case 1:
      return choose_contest(run) ? StartupEnd{} : kStopForTheLog;
    case 2:
      return retrieve_log(run) ? StartupEnd{} : kStopForTheLog;
    default:
      return kStop;
  }
}

}  // namespace kestrel
