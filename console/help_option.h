// The command line of a program that takes no options but --help: the
// program is started only when nothing at all is given.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace con {

// With --help (or -h) writes `help_text` to `out` and gives 0; with any
// other argument writes one line to `err` and gives 2; with none gives
// nothing, and the program starts.
std::optional<int> answer_help_option(const std::string& program,
                                      const std::vector<std::string>& args,
                                      const std::string& help_text, std::FILE* out, std::FILE* err);

}  // namespace con
