// The index kept beside the QSO table: the records of each call sign and
// the grids worked on each band, so that the duplicate check, the
// worked-before lines, the new-grid test and a call's last grid cost the
// same with 9999 QSOs in the log as with ten.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kestrel {

struct LogTables;

struct QsoIndex {
  // Call sign -> its QSO records, in log order.
  std::unordered_map<std::string, std::vector<int>> records_of_call;
  // Band text, a blank and the grid, for every band-and-grid pair worked.
  std::unordered_set<std::string> band_grids;
};

// Builds the index afresh from records 2 to the next-record index minus 1:
// after a load, a rover's move to another grid log and every log change
// that inserts, removes or rewrites records.
void index_log(LogTables& log);
// Takes the QSO just appended at `record` into the index.
void index_appended_qso(LogTables& log, int record);

// Every QSO record with this call sign (the exact text), in log order.
const std::vector<int>& qsos_with_call(const LogTables& log, std::string_view call);
// The last QSO record with this call sign and band text, or 0.
int last_qso_on_band(const LogTables& log, std::string_view call, std::string_view band);
// The first QSO record with this call sign and band text, or 0.
int first_qso_on_band(const LogTables& log, std::string_view call, std::string_view band);
// True when a QSO on this band text has this grid.
bool grid_worked_on_band(const LogTables& log, std::string_view band, std::string_view grid);

}  // namespace kestrel
