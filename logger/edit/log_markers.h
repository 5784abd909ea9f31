// The QSO table operations of log changes: finding a QSO, inserting and
// removing records, and the repair of the new-grid markers after an edit,
// so that on every band the first QSO of each grid carries the marker and
// the new-grid numbers run 1, 2, 3 ... in record order.
#pragma once

#include <string>
#include <string_view>

#include "data/log_tables.h"

namespace kestrel {

// The first QSO record with this call sign and band text (exact texts), or 0.
int find_qso(const LogTables& log, std::string_view call, std::string_view band);
// Whether a record before `record` has this band text and grid.
bool worked_before(const LogTables& log, int record, std::string_view band, std::string_view grid);

// Grid-and-time fields: without the marker, and with the provisional marker
// "? - band" that the renumbering turns into the band's next number.
std::string plain_field(std::string_view grid_time);
std::string provisional_field(std::string_view grid_time, std::string_view band);
// The field a QSO at `record` gets: plain when its grid was worked before on
// the band, else provisional.
std::string field_for(const LogTables& log, int record, std::string_view band,
                      std::string_view grid_time);
bool carries_marker(const QsoRecord& qso);  // the field is longer than 9 characters

// Puts `qso` at `record`, moving that record and all after it one down;
// false (nothing moved) when the table is full.
bool insert_qso(LogTables& log, int record, const QsoRecord& qso);
// Takes `record` out, moving the records after it one up; returns it.
QsoRecord remove_qso(LogTables& log, int record);

// The later QSO of the same grid on the band loses its marker.
void demote_later(LogTables& log, int record, std::string_view band, std::string_view grid);
// The first QSO of the grid on the band gets the marker (again).
void promote_first(LogTables& log, std::string_view band, std::string_view grid);
// Gives every marker of the band its number in record order.
void renumber_band(LogTables& log, std::string_view band);
// Band-in-use flags: set exactly for the bands that hold QSOs.
void recount_bands_in_use(LogTables& log);

// The repairs after each kind of edit of `record`, as it now stands.
void repair_after_add(LogTables& log, int record);
void repair_after_band_change(LogTables& log, int record, std::string_view old_band);
void repair_after_grid_change(LogTables& log, int record, std::string_view old_grid);
void repair_after_delete(LogTables& log, const QsoRecord& deleted);

}  // namespace kestrel
