// Reading a part of a file with pread.
#include "file_parts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace con {

// Joins short reads into one result by asking again for what is still lacking. The end of the file
// and an error both stop the loop, but only an error discards the bytes already read.
std::optional<std::string> read_file_part(const std::string& path, long long offset, size_t most) {
  if (offset < 0) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes(most, '\0');
  size_t got = 0;
  bool failed = false;
  while (got < most) {
    const ssize_t n = ::pread(fd, bytes.data() + got, most - got,
                              static_cast<off_t>(offset) + static_cast<off_t>(got));
    // An interrupted read moved nothing, so the same range is asked for again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (failed) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

}  // namespace con
