// The record files' system calls, noted in a journal while a test asks.
#include "file_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace con {
namespace {

// Off (nullptr) in every program; a test of power cuts points it at its own
// journal for one run.
std::vector<FileCall>* journal_in_use = nullptr;

void note(FileCall call) {
  if (journal_in_use) journal_in_use->push_back(std::move(call));
}

}  // namespace

void journal_file_calls(std::vector<FileCall>* journal) {
  journal_in_use = journal;
}

void ignore_file_size_signal() {
  ::signal(SIGXFSZ, SIG_IGN);
}

namespace calls {

int open(const char* path, int flags, mode_t mode) {
  const int fd = ::open(path, flags, mode);
  if (fd >= 0) note({.kind = FileCall::Kind::kOpen, .fd = fd, .path = path, .flags = flags});
  return fd;
}

ssize_t write(int fd, const void* bytes, size_t size) {
  const ssize_t n = ::write(fd, bytes, size);
  if (n > 0 && journal_in_use) {
    // The position after the write tells where it landed, an append too.
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    note({.kind = FileCall::Kind::kWrite,
          .fd = fd,
          .at = static_cast<long long>(end - n),
          .bytes = std::string(static_cast<const char*>(bytes), static_cast<size_t>(n))});
  }
  return n;
}

int ftruncate(int fd, off_t size) {
  const int result = ::ftruncate(fd, size);
  if (result == 0) note({.kind = FileCall::Kind::kTruncate, .fd = fd, .at = size});
  return result;
}

int fsync(int fd) {
  const int result = ::fsync(fd);
  if (result == 0) note({.kind = FileCall::Kind::kSync, .fd = fd});
  return result;
}

int close(int fd) {
  note({.kind = FileCall::Kind::kClose, .fd = fd});
  return ::close(fd);
}

int rename(const char* from, const char* to) {
  const int result = ::rename(from, to);
  if (result == 0) note({.kind = FileCall::Kind::kRename, .path = from, .to = to});
  return result;
}

int unlink(const char* path) {
  const int result = ::unlink(path);
  if (result == 0) note({.kind = FileCall::Kind::kUnlink, .path = path});
  return result;
}

}  // namespace calls
}  // namespace con
