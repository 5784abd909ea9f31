// Runs a program under a file-size limit, as `ulimit -f` would set it:
// file_size_limited BYTES PROGRAM [ARGUMENTS...]. A write past the limit
// raises SIGXFSZ, whose default kills the program; one that ignores it
// sees the write fail instead.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: file_size_limited BYTES PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const rlim_t bytes = std::strtoull(argv[1], nullptr, 10);
  const rlimit limit{bytes, bytes};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
    std::perror("setrlimit");
    return 1;
  }
  ::execv(argv[2], argv + 2);
  std::perror(argv[2]);
  return 127;
}
