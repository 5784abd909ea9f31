// kestrel-export: the contest submission file from a LOG file.
#include <cstdio>

#include "file_calls.h"
#include "submission.h"

int main(int argc, char** argv) {
  con::ignore_file_size_signal();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string out, err;
  int status = submission::export_main(args, out, err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return status;
}
