// Writes the tests' generated June QSO Party log of N QSOs (at most 9999)
// to a LOG file, for measurements of the real logger on a big log:
//   big_log_maker BIG.LOG 9999
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harness/big_log.h"

int main(int argc, char** argv) {
  const int qsos = argc == 3 ? std::atoi(argv[2]) : 0;
  if (qsos < 1 || qsos > 9999) {
    std::fprintf(stderr, "usage: big_log_maker FILE QSOS (1 to 9999)\n");
    return 2;
  }
  const std::string bytes = harness::big_log_file(harness::big_log(qsos));
  std::FILE* out = std::fopen(argv[1], "wb");
  const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (out && std::fclose(out) != 0) return 1;
  return written ? 0 : 1;
}
