// Finding, inserting and removing QSO records, and the new-grid marker repair.
#include "edit/log_markers.h"

namespace kestrel {
namespace {

// Characters 1 to 8 of a field: the grid and the time.
std::string grid_and_time(std::string_view field) {
  return std::string(field.substr(0, 8));
}

bool same_band_and_grid(const QsoRecord& qso, std::string_view band, std::string_view grid) {
  return qso.band == band && grid_of(qso) == grid;
}

// The first record from `from` to the last QSO with this band and grid, or 0.
int first_with(const LogTables& log, int from, std::string_view band, std::string_view grid) {
  // A start beyond the last QSO gives 0, so callers may pass record + 1 for the last record too.
  for (int r = from; r <= last_qso_record(log); ++r) {
    if (same_band_and_grid(log.records[r], band, grid)) return r;
  }
  return 0;
}

// " 1" to " 9", then "10", "11" ...
std::string new_grid_number_text(int n) {
  return (n < 10 ? " " : "") + std::to_string(n);
}

}  // namespace

int find_qso(const LogTables& log, std::string_view call, std::string_view band) {
  return first_qso_on_band(log, call, band);
}

bool worked_before(const LogTables& log, int record, std::string_view band, std::string_view grid) {
  // The earliest match decides. The record itself never counts, and for a QSO not yet inserted
  // `record` is the place it will take.
  int first = first_with(log, kFirstQsoRecord, band, grid);
  return first != 0 && first < record;
}

std::string plain_field(std::string_view grid_time) {
  return grid_and_time(grid_time) + " ";
}

std::string provisional_field(std::string_view grid_time, std::string_view band) {
  return grid_and_time(grid_time) + "? - " + std::string(band);
}

std::string field_for(const LogTables& log, int record, std::string_view band,
                      std::string_view grid_time) {
  return worked_before(log, record, band, grid_time.substr(0, 4))
             ? plain_field(grid_time)
             : provisional_field(grid_time, band);
}

bool carries_marker(const QsoRecord& qso) {
  // A plain field is grid, time and one blank, 9 characters; "FN311230? - 144" and "FN311230 1 -
  // 144" are longer.
  return qso.grid_time.size() > 9;
}

bool insert_qso(LogTables& log, int record, const QsoRecord& qso) {
  if (log_is_full(log) || record < kFirstQsoRecord || record > log.next_record) return false;
  // The table is brought to exactly next_record entries, so that every position let through above
  // lies within it; record == next_record appends.
  log.records.resize(log.next_record);
  log.records.insert(log.records.begin() + record, qso);
  ++log.next_record;
  index_log(log);
  return true;
}

QsoRecord remove_qso(LogTables& log, int record) {
  QsoRecord gone = std::move(log.records[record]);
  log.records.erase(log.records.begin() + record);
  --log.next_record;
  index_log(log);
  return gone;
}

// Looking at the first later match is enough: while the markers are in order, no QSO after it
// carries one for this grid. A field already plain stays plain.
void demote_later(LogTables& log, int record, std::string_view band, std::string_view grid) {
  int later = first_with(log, record + 1, band, grid);
  if (later != 0) log.records[later].grid_time = plain_field(log.records[later].grid_time);
}

// A first QSO that already has a number gets "?" as well, so renumber_band must follow for the
// band.
void promote_first(LogTables& log, std::string_view band, std::string_view grid) {
  int first = first_with(log, kFirstQsoRecord, band, grid);
  if (first != 0)
    log.records[first].grid_time = provisional_field(log.records[first].grid_time, band);
}

void renumber_band(LogTables& log, std::string_view band) {
  int n = 0;
  for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
    QsoRecord& qso = log.records[r];
    // Plain QSOs use up no number: marked, plain, marked gives 1 and 2.
    if (qso.band != band || !carries_marker(qso)) continue;
    qso.grid_time =
        grid_and_time(qso.grid_time) + new_grid_number_text(++n) + " - " + std::string(band);
  }
}

void recount_bands_in_use(LogTables& log) {
  for (int b = 1; b <= kBandCount; ++b) {
    log.band_in_use[b] = 0;
    for (int r = kFirstQsoRecord; r <= last_qso_record(log); ++r) {
      // Compared by band index, not by text, so differing spellings of a band set the same flag.
      if (band_index_of(log, log.records[r].band) == b) {
        log.band_in_use[b] = 1;
        break;
      }
    }
  }
}

void repair_after_add(LogTables& log, int record) {
  const QsoRecord& added = log.records[record];
  demote_later(log, record, added.band, grid_of(added));
  renumber_band(log, added.band);
}

void repair_after_band_change(LogTables& log, int record, std::string_view old_band) {
  const QsoRecord moved = log.records[record];
  // Example: record 20 with FN31 moves from 144 to 432. A marked FN31 at record 30 on 432 becomes
  // plain, and an FN31 at record 40 on 144, now the first there, gets the marker. Both bands then
  // need new numbers.
  demote_later(log, record, moved.band, grid_of(moved));
  promote_first(log, old_band, grid_of(moved));
  renumber_band(log, moved.band);
  renumber_band(log, old_band);
  recount_bands_in_use(log);
}

// The QSO stays on its band, so one renumbering is enough and the band-in-use flags cannot change.
void repair_after_grid_change(LogTables& log, int record, std::string_view old_grid) {
  const QsoRecord changed = log.records[record];
  demote_later(log, record, changed.band, grid_of(changed));
  promote_first(log, changed.band, old_grid);
  renumber_band(log, changed.band);
}

void repair_after_delete(LogTables& log, const QsoRecord& deleted) {
  // Without a marker an earlier QSO has the same band and grid, so the markers, the numbers and
  // the band's flag all stand.
  if (!carries_marker(deleted)) return;
  promote_first(log, deleted.band, grid_of(deleted));
  renumber_band(log, deleted.band);
  recount_bands_in_use(log);
}

}  // namespace kestrel
