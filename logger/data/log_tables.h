// The logger's tables for the whole run: the Band table, the letter list,
// the QSO table with its header record, the next-record index and the
// per-band counters.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/bands.h"
#include "data/grids.h"
#include "data/qso_index.h"

namespace kestrel {

// Records 0 to 10000: record 1 is the header, 9999 QSOs follow. Four
// figures are the width every QSO count has on the screens and sheets.
constexpr int kQsoRecordCount = 10001;
constexpr int kLastRecord = kQsoRecordCount - 1;
constexpr int kHeaderRecord = 1;
constexpr int kFirstQsoRecord = 2;
// A contest's UTC days are numbered 1 to 3; a log going on after the third
// stays on it.
constexpr int kLastUtcDay = 3;

// One record of the QSO table: three texts. For the header record they are
// the contest title, the start date and the contest code.
struct QsoRecord {
  std::string band;       // field 0: band text, "144"
  std::string grid_time;  // field 1: grid, hhmm, then " " or the new-grid marker
  std::string call;       // field 2: call sign
};

// Index 0 of every per-band array is unused.
using PerBand = std::array<int, kBandCount + 1>;

struct LogTables {
  // The Band table values of this log: a band keeps its older name when
  // the log uses it.
  std::array<double, kBandCount + 1> band_mhz = band_table_values();
  // Records 0 and 1 always, then one for each QSO: the table grows with the
  // log and holds every record below the next-record index.
  std::vector<QsoRecord> records = std::vector<QsoRecord>(kFirstQsoRecord);
  int next_record = 1;  // the record the next QSO will occupy
  QsoIndex index;       // the calls and grids of records 2 to next_record - 1
  PerBand qso_count{};
  PerBand grid_count{};
  PerBand band_in_use{};
};

}  // namespace kestrel

namespace kestrel {

// The band index whose Band table value equals the numeric value of the
// text, or 0 when there is none.
int band_index_of(const LogTables& log, std::string_view band_text);
// The band's usual text: its MHz value without blanks ("144").
std::string band_text_of(const LogTables& log, int band_index);
// Blanks that bring a band text to six characters, as the log lines and
// the status line set it.
std::string band_filler_of(const std::string& band_text);
// True when two header records name one contest: the same title, start
// date and contest code.
bool same_contest(const QsoRecord& header, const QsoRecord& other_header);
inline int qso_total(const LogTables& log) {
  return log.next_record - kFirstQsoRecord;
}
// The record of the last QSO logged (the header record while there is none).
inline int last_qso_record(const LogTables& log) {
  return log.next_record - 1;
}
inline bool log_is_full(const LogTables& log) {
  return log.next_record > kLastRecord;
}
// Record `record`, the table grown to hold it.
QsoRecord& record_slot(LogTables& log, int record);
// Rebuilds the QSO and grid counts of every band in use from the QSO table;
// a repeated new-grid number is not counted twice.
void count_qsos_and_grids(LogTables& log);

// Parts of the grid-and-time field.
std::string grid_of(const QsoRecord& qso);  // characters 1 to 4
std::string time_of(const QsoRecord& qso);  // characters 5 to 8
// The field runs past grid, time and blank and does not end in a blank.
bool has_new_grid_marker(const QsoRecord& qso);
int new_grid_number(const QsoRecord& qso);  // numeric value of characters 9 and 10

// A QSO whose clock time is earlier than that of the QSO before it was made
// after 0000 UTC: it starts the next UTC day.
bool starts_next_day(std::string_view previous_time, std::string_view time);
// Moves a UTC day index to the next day; on the last day it stays there and
// the answer is false.
bool move_to_next_utc_day(int& utc_day);

// One digit or more and nothing else.
bool all_digits(std::string_view text);
// A time as the log keeps it, hhmm: four digits.
bool is_four_digits(std::string_view text);

}  // namespace kestrel
