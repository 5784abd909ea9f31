// The quoted-line record file that every data file of the suite uses: one
// field a line between double quotes, CR LF; read back item by item.
// Appends are synced before they return; rewrites are atomic.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace con {

// The items of a file's bytes. An item starts at the first character that is
// not a blank or a line end. A quoted item runs to the closing quote (or, on
// a hand-edited line that lacks it, to the line end) and the rest of its line
// up to a comma or the line end is passed over; an unquoted item runs to the
// next comma or line end. Blank lines hold no item. Reading ends at
// character 26, the end-of-file mark some editors leave, and at zero bytes
// that run to the end of the file where the next item would start: a file
// a power cut left grown, its new bytes never written.
std::vector<std::string> parse_items(std::string_view bytes);

// Bytes of fields written one a line: "text" CR LF. A double quote in a
// field's text is left out, so that the field reads back whole.
std::string encode_fields(const std::vector<std::string>& fields);

// Whole file contents; nullopt when it cannot be opened or read.
std::optional<std::string> read_file(const std::string& path);
// Items of a file; a missing file reads as none; nullopt when unreadable.
std::optional<std::vector<std::string>> read_items(const std::string& path);

// Size in bytes, or -1 when the file does not exist.
long long file_size(const std::string& path);
bool file_exists(const std::string& path);
// Creates an empty file when there is none; true when it exists afterwards.
bool touch_file(const std::string& path);

// Appends bytes and syncs them to disk before returning; when the write
// fails part-way the file is cut back to what it held before. A file whose
// last line lacks its line end gets one in front of the bytes; a file with
// an end-of-file mark is rewritten with the bytes in front of the mark, and
// one ending in a power cut's zero bytes with the bytes in their place.
// Either way the file then reads as the items it held and the new ones.
// A file this program wrote last, unchanged since (the same file, size, time
// of change and last bytes), is not read again: its last bytes say all, so
// an append costs the same however long the file has grown.
bool append_synced(const std::string& path, std::string_view bytes);
bool append_fields(const std::string& path, const std::vector<std::string>& fields);
// Replaces the file whole: temporary file in the same directory, sync, rename.
// The new file keeps the old one's permissions. On failure the old file is
// left as it was.
bool rewrite_file(const std::string& path, std::string_view bytes);
bool rewrite_fields(const std::string& path, const std::vector<std::string>& fields);
// An exact byte copy, made atomically like a rewrite.
bool copy_file_exact(const std::string& from, const std::string& to);

// Names of the files in the current directory whose extension is `ext`
// (".LOG"), any case, sorted.
std::vector<std::string> files_with_extension(std::string_view ext);

}  // namespace con
