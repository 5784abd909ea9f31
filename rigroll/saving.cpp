// Writes of EQUIP.DAT. A rewrite goes through a synced temporary file, so
// the old file stays whole when the write fails.
#include "saving.h"

#include "equip_file.h"
#include "records.h"

namespace rigroll {
namespace {

bool write_whole_table(Rigroll& r) {
  if (!con::rewrite_fields(kEquipFile, table_lines(r.table))) return false;
  r.changes_pending = false;
  r.file_in_step = true;
  return true;
}

// Held until a key: a lost band must not pass unseen in a short pause.
void report_write_failure(con::Console& c, Rigroll& r, const char* outcome) {
  r.file_in_step = false;
  con::editor_beep(c);
  con::tab(c, 5);
  con::print(c, std::string("EQUIP.DAT could not be written: ") + outcome, con::End::kLine);
  con::tab(c, 5);
  con::print(c, "Hit a key");
  con::wait_key(c);
}

}  // namespace

bool store_new_record(con::Console& c, Rigroll& r) {
  bool stored = r.file_in_step
                    ? con::append_fields(kEquipFile, record_lines(r.table.slots[r.table.count]))
                    : write_whole_table(r);
  if (!stored) report_write_failure(c, r, "this band is not saved.");
  return stored;
}

void save_table(con::Console& c, Rigroll& r) {
  con::clear_screen(c);
  con::new_line(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "File being saved to disk", con::End::kLine);
  con::show_now(c);
  if (!write_whole_table(r)) {
    con::new_line(c);
    report_write_failure(c, r, "the file is kept as it was.");
  }
}

}  // namespace rigroll
