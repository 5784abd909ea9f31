// The index of calls and band-and-grid pairs beside the QSO table.
#include "data/qso_index.h"

#include <algorithm>

#include "data/log_tables.h"

namespace kestrel {
namespace {

// Inserting and looking up both build their key here, so they match only on the same exact band
// text: "220" and "222" are different bands to the index.
std::string band_grid_key(std::string_view band, std::string_view grid) {
  std::string key(band);
  key += ' ';
  key += grid;
  return key;
}

}  // namespace

// The record must already be in the table, and records must come in ascending order, once each:
// the first and last lookups rely on the order of each call's list.
void index_appended_qso(LogTables& log, int record) {
  const QsoRecord& qso = log.records[record];
  log.index.records_of_call[qso.call].push_back(record);
  log.index.band_grids.insert(band_grid_key(qso.band, grid_of(qso)));
}

void index_log(LogTables& log) {
  log.index = QsoIndex{};
  // With next_record still at its starting 1 the difference is -1, which would turn into a huge
  // size to reserve without the max.
  const size_t qsos = static_cast<size_t>(std::max(log.next_record - kFirstQsoRecord, 0));
  log.index.records_of_call.reserve(qsos);
  log.index.band_grids.reserve(qsos);
  for (int r = kFirstQsoRecord; r < log.next_record; ++r) index_appended_qso(log, r);
}

// The result refers into the index, or to a shared empty list for an unknown call. Don't keep it
// across index_log, which replaces the index.
const std::vector<int>& qsos_with_call(const LogTables& log, std::string_view call) {
  static const std::vector<int> kNone;
  const auto found = log.index.records_of_call.find(std::string(call));
  return found == log.index.records_of_call.end() ? kNone : found->second;
}

int last_qso_on_band(const LogTables& log, std::string_view call, std::string_view band) {
  const std::vector<int>& records = qsos_with_call(log, call);
  // Walking backwards makes the first match the latest QSO. Returning 0 for none is unambiguous,
  // as QSO records start at 2.
  for (auto r = records.rbegin(); r != records.rend(); ++r) {
    if (log.records[*r].band == band) return *r;
  }
  return 0;
}

int first_qso_on_band(const LogTables& log, std::string_view call, std::string_view band) {
  for (int r : qsos_with_call(log, call)) {
    if (log.records[r].band == band) return r;
  }
  return 0;
}

bool grid_worked_on_band(const LogTables& log, std::string_view band, std::string_view grid) {
  return log.index.band_grids.contains(band_grid_key(band, grid));
}

}  // namespace kestrel
