// Faults for tests of the programs' file safety: a disk that fills after a
// number of bytes (the process's file-size limit), for as long as the guard
// lives. Writes past the limit fail with an error instead of a signal.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace harness {

class DiskFullAfter {
 public:
  explicit DiskFullAfter(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskFullAfter() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }
  DiskFullAfter(const DiskFullAfter&) = delete;
  DiskFullAfter& operator=(const DiskFullAfter&) = delete;

 private:
  rlimit saved_{};
  sighandler_t old_handler_;
};

}  // namespace harness
