// Writing the grid block files: each field's grids as quoted lines, the
// form the logger reads them in, and TILEGEN.INI with the fields in order.
#include "blocks.h"

#include <algorithm>
#include <utility>

#include "console.h"
#include "data/grids.h"
#include "records.h"

namespace gridblocks {
namespace {

// Turns grid fields named on a command line into one .SQR file each, then writes the index file
// that names them. read_arguments checks the whole command line and hands back a Request;
// gridblocks_main then acts on it in turn: help, refusal, the look for existing block files, the
// writes. Printed text collects in the caller's two strings. The status is 0 for success or help,
// 1 for a file that exists or cannot be written, 2 for refused arguments.
constexpr const char* kBlocksFile = "TILEGEN.INI";

struct Request {
  bool force = false;
  std::vector<std::string> fields;  // upper case, in the order given
  std::string error;                // one line when the arguments cannot be used
  bool help = false;
};

// Starts from a fresh Request, so whatever was read before the bad argument is dropped, help
// included: --help followed by an unknown option ends as an error.
Request refused(std::string why) {
  Request r;
  r.error = std::move(why);
  return r;
}

Request read_arguments(const std::vector<std::string>& args) {
  Request r;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      r.help = true;
    } else if (arg == "--force") {
      r.force = true;
    } else if (arg.rfind("-", 0) == 0) {
      return refused("unknown option " + arg + " (see --help)");
    } else {
      // Upper case comes before both checks, so fn and FN count as the same field, and the file
      // names are built from the capitals.
      const std::string field = con::upper_case(arg);
      if (!kestrel::is_field(field))
        return refused(arg + " is no field: two letters A to R, such as FN (see --help)");
      if (std::find(r.fields.begin(), r.fields.end(), field) != r.fields.end())
        return refused(field + " is named twice");
      r.fields.push_back(field);
    }
  }
  // Help goes ahead of the count checks, so --help alone is not refused for naming no field.
  if (r.help) return r;
  if (r.fields.empty()) return refused("name 1 to 4 fields, such as FN FM (see --help)");
  if (r.fields.size() > kMostBlocks)
    return refused("the grids-to-work command reads at most 4 blocks (see --help)");
  return r;
}

}  // namespace

std::vector<std::string> grids_of_field(std::string_view field) {
  std::vector<std::string> grids;
  for (char longitude = '0'; longitude <= '9'; ++longitude) {
    for (char latitude = '0'; latitude <= '9'; ++latitude) {
      std::string grid = std::string(field) + longitude + latitude;
      // RR ends with 99 grids, as is_grid turns down RR73.
      if (kestrel::is_grid(grid)) grids.push_back(std::move(grid));
    }
  }
  return grids;
}

int gridblocks_main(const std::vector<std::string>& args, std::string& out, std::string& err) {
  const Request request = read_arguments(args);
  if (request.help) {
    out += help_text();
    return 0;
  }
  if (!request.error.empty()) {
    err += "gridblocks: " + request.error + "\n";
    return 2;
  }
  // A block file may have been cut by hand to the grids in reach: nothing
  // is replaced unasked, and nothing is written when one would be.
  if (!request.force) {
    // Every field is looked at before the first write, so FN FM with only FM.SQR present leaves
    // FN.SQR unwritten too.
    for (const std::string& field : request.fields) {
      if (con::file_exists(field + ".SQR")) {
        err += "gridblocks: " + field + ".SQR already exists (use --force to replace it)\n";
        return 1;
      }
    }
  }
  for (const std::string& field : request.fields) {
    const std::string name = field + ".SQR";
    const std::vector<std::string> grids = grids_of_field(field);
    if (!con::rewrite_fields(name, grids)) {
      err += "gridblocks: " + name + " cannot be written\n";
      return 1;
    }
    out += name + ": " + std::to_string(grids.size()) + " grids, " + grids.front() + " to " +
           grids.back() + "\n";
  }
  // Written last, so it names the blocks only once all their files are written; a failure above
  // returns first and leaves the block files already finished in place.
  if (!con::rewrite_fields(kBlocksFile, request.fields)) {
    err += "gridblocks: " + std::string(kBlocksFile) + " cannot be written\n";
    return 1;
  }
  out += std::string(kBlocksFile) + ": the blocks ";
  for (size_t i = 0; i < request.fields.size(); ++i) out += (i == 0 ? "" : "/") + request.fields[i];
  out += "\n";
  return 0;
}

std::string help_text() {
  return "Usage: gridblocks [--force] FIELD...\n"
         "\n"
         "Writes the grid block files that the logger's grids-to-work command (G)\n"
         "lists, in the current directory: for each field named (1 to 4, such as\n"
         "FN FM) FIELD.SQR with its 100 grids, FN00, FN01 ... FN99, one a line in\n"
         "double quotes, in the order the list shows them down each column (RR73\n"
         "is left out of RR: it is FT8's sign-off, never a grid). TILEGEN.INI\n"
         "names the blocks, one a line, in the order given. The list holds 174\n"
         "grids: the first block's 100 and 74 of the second; a block file may be\n"
         "cut by hand to the grids in reach.\n"
         "\n"
         "  --force  replace block files that exist (without it nothing is written)\n"
         "  --help   this text\n";
}

}  // namespace gridblocks
