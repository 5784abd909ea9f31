// A confirmed QSO: the new-grid decision and marker, the per-QSO printout
// with the UTC day change and the page breaks, and the save to the QSO
// table and the LOG file, synced before the logging screen comes back, and
// in real-time logging its full date and time in the QSO journal.
#include <algorithm>
#include <cmath>

#include "console.h"
#include "data/log_file.h"
#include "digital/qso_journal.h"
#include "digital/received_qso.h"
#include "logging/band_activity.h"
#include "logging/logging_steps.h"
#include "logging/station_net.h"
#include "print/log_pages.h"
#include "print/log_sheets.h"

namespace kestrel {
namespace {

using con::End;

// " 9 - 144" for the ninth grid on 144 MHz, "10 - 144" for the tenth.
std::string new_grid_marker(int number, const std::string& band) {
  std::string text = con::numeric_text(number);
  if (number > 9) text.erase(0, 1);
  return text + " - " + band;
}

// The band column of the log line: on the first QSO of a new UTC day in
// real-time logging it also carries that day's date.
std::string band_column(Run& run, const std::string& band, const std::string& time) {
  if (run.settings.logging_mode != LoggingMode::kRealTime || qso_total(run.log) == 0) return band;
  if (!starts_next_day(time_of(run.log.records[last_qso_record(run.log)]), time)) return band;
  move_to_next_utc_day(run.printout.utc_day);
  return band + band_filler_of(band) + utc_day_date(run);
}

void print_qso(Run& run, const QsoRecord& qso, const std::string& time) {
  const std::string column = band_column(run, qso.band, time);
  const bool printer = run.settings.printer_in_use;
  if (printer) print_log_line(run, column, qso, log_new_grid_text(qso));
  ++run.printout.page_line;
  if (page_is_full(run.printout) && printer) {
    ++run.printout.page;
    con::form_feed(run.console);
    print_continuation_header(run);
  }
}

// A disk error's line, with the error beep, held for 4 s or until a key;
// a key typed into a call meanwhile goes on into the call.
void report_disk_error(Run& run, const NewQso& qso, const std::string& text) {
  con::Console& c = run.console;
  con::error_beep(c);
  con::new_line(c);
  con::print(c, text, End::kLine);
  if (qso.from_wsjtx) {
    con::pause_keeping_key(c, 4);
  } else {
    con::pause(c, 4, true);
  }
}

// The clock's moment of a save, in the minute of the QSO's time: a minute
// that ticked over since the time was taken is stepped back over. One
// reading of the clock: its date and time read apart could straddle
// midnight.
int64_t moment_of_save(con::Console& c, const std::string& hhmm) {
  int64_t at = static_cast<int64_t>(std::floor(c.backend.now()));
  if (adif_time_of(at).substr(0, 4) != hhmm) at -= at % 60 + 1;
  return at;
}

// The QSO is in the LOG file, which is the truth: a journal the disk does
// not take costs it nothing, the submission then dates it by the times.
void journal_qso(Run& run, const QsoRecord& record, const NewQso& qso, int64_t moment) {
  const std::string name = qso_journal_file_name(run.settings.base_name);
  if (append_to_qso_journal(
          name, {record.call, record.band, grid_of(record), moment, qso.frequency_hz, qso.mode}))
    return;
  report_disk_error(run, qso,
                    "Disk error: " + record.call + " saved, but its date is not in " + name);
}

}  // namespace

Redraw save_qso(Run& run, const NewQso& qso) {
  LogTables& log = run.log;
  LoggingState& l = run.logging;
  const int b = qso.band_index;
  const std::string band = band_text_of(log, b);
  // On a station net a grid is new when no position has it on the band, and
  // the marker counts the station's grids.
  const bool new_grid = is_new_grid(log, band, qso.grid) && !station_has_grid(run, band, qso.grid);
  const int grid_number =
      (on_station_net(run) ? station_grid_count(run, b) : log.grid_count[b]) + 1;
  const QsoRecord record{
      band, qso.grid + qso.time + (new_grid ? new_grid_marker(grid_number, band) : " "), qso.call};
  const int utc_day = run.printout.utc_day;
  print_qso(run, record, qso.time);
  const int r = log.next_record;
  record_slot(log, r) = record;
  Redraw redraw = Redraw::kUsual;
  if (append_qso(run.settings.log_file_name, log, r)) {
    ++log.next_record;
    index_appended_qso(log, r);
    ++log.qso_count[b];
    log.band_in_use[b] = 1;  // a digital QSO may be on another band
    // One moment for the journal and the station net alike; none after the
    // contest, whose times are typed and whose clock date is not the QSO's.
    const bool real_time = run.settings.logging_mode == LoggingMode::kRealTime;
    const int64_t moment = real_time ? moment_of_save(run.console, qso.time) : 0;
    if (real_time) journal_qso(run, record, qso, moment);
    net_qso_saved(run, r, moment, qso);
    band_watch_after_qso(run);
    if (new_grid) {
      ++log.grid_count[b];
      l.new_grid = true;
      redraw = Redraw::kWholeScreen;
    }
  } else {
    // The table keeps only what the LOG file holds, and a QSO that is not
    // in it starts no UTC day: the next try still prints that day's date.
    log.records.resize(r);
    run.printout.utc_day = utc_day;
    report_disk_error(run, qso,
                      "Disk error: " + qso.call + " NOT saved in " + run.settings.log_file_name);
  }
  erase_message_rows(run);
  return redraw;
}

}  // namespace kestrel
