// Reading a part of a file, for files read from their end or a piece at a
// time rather than held whole.
#pragma once

#include <optional>
#include <string>

namespace con {

// Up to `most` bytes from `offset` on (fewer at the end of the file, none
// past it); nullopt when the file cannot be opened or read.
std::optional<std::string> read_file_part(const std::string& path, long long offset, size_t most);

}  // namespace con
