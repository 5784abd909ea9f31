// --help for the programs that take no other option.
#include "help_option.h"

namespace con {

// Settles the empty argument list first, so that args[0] can be read in every step after it.
std::optional<int> answer_help_option(const std::string& program,
                                      const std::vector<std::string>& args,
                                      const std::string& help_text, std::FILE* out,
                                      std::FILE* err) {
  if (args.empty()) return std::nullopt;
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(help_text.c_str(), out);
    return 0;
  }
  // A help option in front gets here only with a second argument behind it, so args[1] exists: for
  // "--help -x" the message names -x.
  const std::string& unknown = args[0] == "--help" || args[0] == "-h" ? args[1] : args[0];
  std::fprintf(err, "%s: unknown option %s (%s --help tells what it does)\n", program.c_str(),
               unknown.c_str(), program.c_str());
  return 2;
}

}  // namespace con
