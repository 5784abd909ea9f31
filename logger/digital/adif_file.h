// An ADIF file read a part at a time: each record handed on as it is read,
// so that a reader keeps only what it needs of a file of any length.
#pragma once

#include <functional>
#include <string>

#include "digital/adif.h"

namespace kestrel {

// The most records a journal is read for, and the bytes of one part.
constexpr size_t kMostJournalRecords = 100000;
constexpr size_t kAdifPartBytes = 64 * 1024;

// The records of the file at `path` from `offset` on, as read_adif reads
// the same bytes (a header is looked for only at offset 0), each with the
// file offset of its first tag. At most `max_records`. False when the file
// cannot be opened or read; a missing file is one that cannot be opened.
bool read_adif_file(const std::string& path, long long offset, size_t max_records,
                    const std::function<void(AdifRecord&&, long long)>& each);

}  // namespace kestrel
