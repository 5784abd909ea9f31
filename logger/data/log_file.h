// The LOG file, the durable copy of the QSO table: probe, create the header,
// append one QSO (synced before it returns), load, rewrite, back-up.
#pragma once

#include <string>

#include "run.h"

namespace kestrel {

// Length in bytes of the LOG file; creates an empty one when there is none.
long long probe_log(const std::string& log_file_name);
// Writes the header record when the file is empty.
bool create_header(Run& run);
// Appends QSO record `record` and syncs it to disk.
bool append_qso(Run& run, int record);
// Reads the LOG file into the QSO table with its screens, rebuilds the
// per-band values and the printout position; returns the last record number.
int load_log(Run& run);
// Writes records 1 to the last (next-record index - 1) atomically.
bool rewrite_log(Run& run);
// BASENAME.BAK as an exact copy of the LOG file on disk.
bool backup_log(Run& run);

}  // namespace kestrel
