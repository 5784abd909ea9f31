// The steps of start-up, one screen or dialogue each, in the order they run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run.h"

namespace kestrel {

// Banner and printer question: true when the operator answers Y.
bool ask_printer(Run& run);

// The LOG files on disk and the notes above the file-name prompt.
void show_log_directory(Run& run);
// Asks until a base name is accepted; none after two empty entries (the
// operator quits).
std::optional<std::string> ask_base_name(Run& run);

// The mode screen with the clock check; returns the logging mode 1 or 2,
// none for 3 (the run ends to set the clock).
std::optional<LoggingMode> ask_logging_mode(Run& run);

// A LOG file of a few bytes that holds no QSO: says so; the run ends.
void refuse_log_without_qsos(Run& run);
// The file menu: 1 for a new log, 2 to retrieve, 3 to cancel (the run ends).
int ask_file_menu(Run& run, bool exists);

// Reads the LOG file into the QSO table with its screens, rebuilds the
// per-band values and the printout position. A file that cannot be read,
// ends inside a record or holds more QSOs than the table is reported and
// the answer is false (the run ends); the file is never changed.
bool load_log(Run& run);

// A new log: start date, contest menu, header record on disk and, with the
// printer in use, the first page header of the per-QSO printout. False when
// the header cannot be written (reported; the run ends).
bool choose_contest(Run& run);
// The LOG file cannot take a QSO: says so and waits for a key.
void report_log_not_writable(Run& run);
// A retrieved log: the contest settings from its header record.
void restore_contest(Run& run);

// The year text and the year suffix from the clock.
void take_year_from_clock(Run& run);

// Days of a month; 0 for a month outside 1 to 12.
int days_in_month(int month, int year);
// "MMDD" of four digits naming a day that exists in `year`.
bool is_month_and_day(std::string_view mmdd, int year);
// The start date in after-the-contest entry, asked until it is a real date.
std::string ask_start_date(Run& run);
// Day dates 1 to 3 from the start date "mm/dd", rolling into the next month.
void form_day_dates(ContestSettings& contest, int year);

}  // namespace kestrel
