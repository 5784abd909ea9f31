// The system calls behind the record files, in one place, so that a test can
// switch on a journal of them (every open, write, truncate, sync, rename and
// unlink, in order) and work out what a power cut at any moment would leave.
// With no journal switched on each call is the plain system call.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace con {

struct FileCall {
  enum class Kind { kOpen, kWrite, kTruncate, kSync, kClose, kRename, kUnlink, kMark };
  Kind kind = Kind::kMark;
  int fd = -1;          // kOpen: the descriptor it gave; kWrite, kTruncate, kSync, kClose
  std::string path{};   // kOpen, kUnlink; kRename: the old name
  std::string to{};     // kRename: the new name
  int flags = 0;        // kOpen
  long long at = 0;     // kWrite: the offset written at; kTruncate: the new size
  std::string bytes{};  // kWrite: what was written; kMark: what the test notes there
};

// Starts noting the calls that succeed in `journal` (nullptr stops). Only
// tests switch it on; a test may add kMark entries of its own, such as the
// moments a screen is shown.
void journal_file_calls(std::vector<FileCall>* journal);

// A write past the file-size limit (ulimit -f) then fails with EFBIG, as a
// full disk does, instead of killing the program half-way through a record:
// the record is cut back and the program reports the disk error. Every
// program calls it before its first write.
void ignore_file_size_signal();

namespace calls {
int open(const char* path, int flags, mode_t mode = 0);
ssize_t write(int fd, const void* bytes, size_t size);
int ftruncate(int fd, off_t size);
int fsync(int fd);
int close(int fd);
int rename(const char* from, const char* to);
int unlink(const char* path);
}  // namespace calls

}  // namespace con
