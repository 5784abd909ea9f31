// GRIDBLOCKS: the grid block files for the logger's grids-to-work command.
#include <cstdio>

#include "blocks.h"
#include "file_calls.h"

int main(int argc, char** argv) {
  con::ignore_file_size_signal();
  std::string out, err;
  const int status =
      gridblocks::gridblocks_main(std::vector<std::string>(argv + 1, argv + argc), out, err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return status;
}
