// Lookups on the Band table and the parts of a QSO record.
#include "data/log_tables.h"

#include <algorithm>
#include <cctype>

#include "text.h"

namespace kestrel {

int band_index_of(const LogTables& log, std::string_view band_text) {
  double value = con::numeric_value(band_text);
  for (int b = 1; b <= kBandCount; ++b) {
    if (log.band_mhz[b] == value) return b;
  }
  return 0;
}

std::string band_text_of(const LogTables& log, int band_index) {
  return con::numeric_text(log.band_mhz[band_index]).substr(1);
}

QsoRecord& record_slot(LogTables& log, int record) {
  if (log.records.size() <= static_cast<size_t>(record)) log.records.resize(record + 1);
  return log.records[record];
}

std::string band_filler_of(const std::string& band_text) {
  return con::spaces(6 - static_cast<int>(band_text.size()));
}

std::string grid_of(const QsoRecord& qso) {
  return qso.grid_time.substr(0, 4);
}

std::string time_of(const QsoRecord& qso) {
  return qso.grid_time.size() > 4 ? qso.grid_time.substr(4, 4) : std::string();
}

bool has_new_grid_marker(const QsoRecord& qso) {
  // Longer than grid, time and blank: a field a text editor cut back to
  // grid and time is a QSO that was no new grid, not one numbered 0.
  return qso.grid_time.size() > 9 && qso.grid_time.back() != ' ';
}

int new_grid_number(const QsoRecord& qso) {
  return qso.grid_time.size() > 8 ? static_cast<int>(con::numeric_value(qso.grid_time.substr(8, 2)))
                                  : 0;
}

bool starts_next_day(std::string_view previous_time, std::string_view time) {
  return con::numeric_value(time) < con::numeric_value(previous_time);
}

bool move_to_next_utc_day(int& utc_day) {
  if (utc_day >= kLastUtcDay) return false;
  ++utc_day;
  return true;
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

bool is_four_digits(std::string_view text) {
  return text.size() == 4 && all_digits(text);
}

bool same_contest(const QsoRecord& header, const QsoRecord& other_header) {
  return header.band == other_header.band && header.grid_time == other_header.grid_time &&
         header.call == other_header.call;
}

}  // namespace kestrel
