// The command line of kestrel-export.
#include <algorithm>

#include "console.h"
#include "submission.h"

namespace submission {
namespace {

struct Choice {
  const char* flag;
  std::string Options::*field;
  std::vector<std::string> allowed;
};

const std::vector<Choice>& choices() {
  static const std::vector<Choice> kChoices = {
      {"--mode", &Options::mode, {"PH", "CW", "FM", "DG"}},
      {"--operator", &Options::category_operator, {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
      {"--band",
       &Options::category_band,
       {"ALL", "50", "144", "222", "432", "902", "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G",
        "VHF-3-BAND", "VHF-FM-ONLY"}},
      {"--power", &Options::category_power, {"HIGH", "LOW", "QRP"}},
      {"--station",
       &Options::category_station,
       {"FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED", "ROVER-UNLIMITED", "DISTRIBUTED"}},
      {"--transmitter",
       &Options::category_transmitter,
       {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
      {"--contest", &Options::contest, {}},
  };
  return kChoices;
}

// The logger's own rule for a base name: 1 to 8 characters that can stand
// in a plain file name of the current directory.
bool plain_base_name(const std::string& name) {
  if (name.empty() || name.size() > 8) return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
  });
}

}  // namespace

std::string usage_text() {
  return "usage: kestrel-export [options] BASENAME\n"
         "Writes BASENAME.CBR, a Cabrillo 3.0 log, from BASENAME.LOG and NAME.DAT in the\n"
         "current directory (with --adif, BASENAME.ADI, an ADIF 3.1 file, instead).\n"
         "\n"
         "  --adif                 write BASENAME.ADI instead of BASENAME.CBR\n"
         "  --force                replace an output file that already exists\n"
         "  --mode PH|CW|FM|DG     the mode of every QSO (default PH; the log keeps none)\n"
         "  --contest NAME         CONTEST: line (default from the log's contest; for a\n"
         "                         Sprint SPRINT-<band>, e.g. SPRINT-144)\n"
         "  --operator SINGLE-OP|MULTI-OP|CHECKLOG       (default SINGLE-OP)\n"
         "  --band ALL|50|144|222|432|902|1.2G|2.3G|3.4G|5.7G|10G|24G|VHF-3-BAND|VHF-FM-ONLY\n"
         "                         (default ALL; for a Sprint its band)\n"
         "  --power HIGH|LOW|QRP   (default LOW)\n"
         "  --station FIXED|MOBILE|PORTABLE|ROVER|ROVER-LIMITED|ROVER-UNLIMITED|DISTRIBUTED\n"
         "                         (default FIXED)\n"
         "  --transmitter ONE|TWO|LIMITED|UNLIMITED|SWL  (default ONE)\n"
         "  --day-change-by-band   move to the next day per band, for a log entered band\n"
         "                         by band after the contest\n"
         "  --help                 this text\n"
         "\n"
         "Dates: the contest year and start date come from the log's header; a QSO whose\n"
         "time is earlier than the one before it starts the next UTC day.\n";
}

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--adif") {
      o.adif = true;
    } else if (arg == "--force") {
      o.force = true;
    } else if (arg == "--day-change-by-band") {
      o.day_change_by_band = true;
    } else if (arg.rfind("--", 0) == 0) {
      auto choice = std::find_if(choices().begin(), choices().end(),
                                 [&](const Choice& c) { return arg == c.flag; });
      if (choice == choices().end()) {
        parsed.error = "unknown option " + arg + " (see --help)";
        return parsed;
      }
      if (i + 1 >= args.size()) {
        parsed.error = arg + " needs a value (see --help)";
        return parsed;
      }
      std::string value = con::upper_case(args[++i]);
      const auto& allowed = choice->allowed;
      if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        parsed.error = "unknown value " + value + " for " + arg + " (see --help)";
        return parsed;
      }
      o.*(choice->field) = value;
    } else if (o.base_name.empty()) {
      o.base_name = con::upper_case(arg);
    } else {
      parsed.error = "only one BASENAME, without extension (see --help)";
      return parsed;
    }
  }
  if (!o.help && o.base_name.empty()) parsed.error = "no BASENAME given (see --help)";
  if (!o.help && !o.base_name.empty() && !plain_base_name(o.base_name)) {
    parsed.error = "BASENAME must be 1 to 8 letters, digits, - or _, without extension";
  }
  return parsed;
}

}  // namespace submission
