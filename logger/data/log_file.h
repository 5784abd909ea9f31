// The LOG file, the durable copy of the QSO table: probe, create the header,
// append one QSO (synced before it returns), load, rewrite, back-up.
#pragma once

#include <string>

#include "run.h"

namespace kestrel {

// A LOG file that exists and is marked read-only or cannot be written by
// this program: nothing is appended to it and it is not rewritten.
bool log_is_read_only(const std::string& log_file_name);
// Length in bytes of the LOG file; creates an empty one when there is none.
long long probe_log(const std::string& log_file_name);
// True when the file holds at least the header and one whole QSO record
// (or cannot be read, which the load then reports): a short file left by a
// power cut after the first QSO is a log, not an empty name.
bool log_holds_a_qso(const std::string& log_file_name);
// Writes the header record when the file is empty.
bool create_header(Run& run);
// Appends QSO record `record` and syncs it to disk.
bool append_qso(Run& run, int record);
// Reads the LOG file into the QSO table with its screens, rebuilds the
// per-band values and the printout position; returns the last record number.
// A file that cannot be read, ends inside a record or holds more QSOs than
// the table is reported and the program ends; the file is never changed.
int load_log(Run& run);
// The totals of a log just read (records 1 to `last_record`): the old "220"
// band name, QSO and grid counts, bands in use, the UTC day index and the
// page and line the per-QSO printout had reached.
void total_loaded_log(LogTables& log, PrintoutState& printout, int last_record);
// Writes records 1 to the last (next-record index - 1) atomically.
bool rewrite_log(Run& run);
// BASENAME.BAK as an exact copy of the LOG file on disk.
bool backup_log(Run& run);

}  // namespace kestrel
