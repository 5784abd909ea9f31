// Writes of BEAM.DAT. A rewrite goes through a synced temporary file, so the
// old file stays whole when the write fails.
#include "saving.h"

#include "beam_file.h"
#include "entries.h"
#include "records.h"

namespace headings {
namespace {

bool write_whole_table(Headings& h) {
  // The records past the table's are kept, if not in BEAM.DAT.
  if (h.records_past_table && !con::copy_file_exact(kBeamFile, kBeamBackup)) return false;
  h.records_past_table = false;
  if (!con::rewrite_fields(kBeamFile, table_lines(h.table))) return false;
  h.changes_pending = false;
  h.file_in_step = true;
  return true;
}

// Held until a key: a lost record must not pass unseen in a short pause.
void report_write_failure(con::Console& c, Headings& h, const char* outcome) {
  h.file_in_step = false;
  con::editor_beep(c);
  con::tab(c, 5);
  con::print(c, std::string("BEAM.DAT could not be written: ") + outcome, con::End::kLine);
  con::tab(c, 5);
  con::print(c, "Hit a key");
  con::wait_key(c);
}

}  // namespace

bool store_new_record(con::Console& c, Headings& h) {
  const bool stored =
      h.file_in_step ? con::append_fields(kBeamFile, record_lines(h.table.slots[h.table.count]))
                     : write_whole_table(h);
  if (!stored) report_write_failure(c, h, "this record is not saved.");
  return stored;
}

void save_table(con::Console& c, Headings& h) {
  con::clear_screen(c);
  con::new_line(c);
  con::new_line(c);
  please_wait(c, "Saving file to disk");
  if (!write_whole_table(h)) {
    con::new_line(c);
    report_write_failure(c, h, "the file is kept as it was.");
  }
}

}  // namespace headings
