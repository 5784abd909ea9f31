// The command line of kestrel-export.
#include <algorithm>
#include <cstdio>

#include "data/call_signs.h"
#include "data/grid_geometry.h"
#include "data/log_names.h"
#include "net/station_client.h"
#include "submission.h"
#include "text.h"

namespace submission {
namespace {

// Reads the arguments into Options in one pass, then checks what only the whole command line can
// show. Options that differ only in name, target and allowed values share one path: parse_options
// finds the Choice by its flag, upper-cases the value, tests it against the allowed list and
// stores it through the member pointer. The call, grid and location have no list here and are
// checked by their own rules after the pass. The usage text repeats flags, values and defaults by
// hand, so a change to the table or the parser needs one there too.
struct Choice {
  const char* flag;
  // The Options member the value is written to; parse_options also compares it to recognize the
  // band and operator options, without looking at the flag's text.
  std::string Options::*field;
  // Values in upper case, as the argument is upper-cased before the comparison. An empty list lets
  // any value through.
  std::vector<std::string> allowed;
};

// The table is built on the first call and the same vector is returned after that, so begin() and
// end() taken from two calls belong together.
const std::vector<Choice>& choices() {
  static const std::vector<Choice> kChoices = {
      {"--mode", &Options::mode, {"PH", "CW", "FM", "DG"}},
      {"--operator", &Options::category_operator, {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
      {"--band",
       &Options::category_band,
       {"ALL",  "6M",   "4M",   "2M",   "222",   "432",        "902",
        "1.2G", "2.3G", "3.4G", "5.7G", "10G",   "24G",        "47G",
        "75G",  "122G", "134G", "241G", "LIGHT", "VHF-3-BAND", "VHF-FM-ONLY"}},
      {"--power", &Options::category_power, {"HIGH", "LOW", "QRP"}},
      {"--station",
       &Options::category_station,
       {"FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED", "ROVER-UNLIMITED", "DISTRIBUTED"}},
      {"--transmitter",
       &Options::category_transmitter,
       {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
      {"--contest", &Options::contest, {}},
      {"--call", &Options::call, {}},
      {"--grid", &Options::grid, {}},
      {"--location", &Options::location, {}},
  };
  return kChoices;
}

// A band in MHz, as the logger and the QSO lines name it, stands for its
// CATEGORY-BAND value: 50 for 6M, 1296 for 1.2G.
std::string category_band_value(const std::string& value) {
  // Values such as 6M or LIGHT go back unchanged for the allowed list to judge. The empty test is
  // needed because all_of is true for an empty text, which would then be read as a number.
  if (value.empty() ||
      !std::all_of(value.begin(), value.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return value;
  }
  const std::string token = band_token_of(con::numeric_value(value));
  // A number without a band token comes back as typed, so the allowed list decides on it and an
  // error message shows what the user wrote.
  return token.empty() ? value : category_band_of(token);
}

// parse_options calls this whether or not --call was given, so the default value of the option has
// to pass as well.
bool call_sign_text(const std::string& call) {
  return call.size() <= kestrel::kLongestStationCall && kestrel::call_sign_characters(call);
}

// The LOCATION line's value: letters, digits and "-", nothing that could
// end the line or start another.
bool location_text(const std::string& location) {
  // An empty location passes, since all_of is true for no characters; that is the case when
  // --location is not given. Lower case would fail, but the value arrives upper-cased.
  return location.size() <= 20 && std::all_of(location.begin(), location.end(), [](char ch) {
           return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-';
         });
}

// BAND=DAY: a band as the log or the QSO lines name it, a day of the month.
bool band_start_text(const std::string& text) {
  // For 1296=14 the sign is at 4 and 7 - 4 - 1 = 2 characters follow, which passes; "1296=" leaves
  // 0 and "=14" has no band, so both are refused. The npos test comes first so that the
  // subtraction is done only with a real position. Only the form is checked here, not whether the
  // band or the day exists.
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0 || text.size() - equals - 1 > 2 ||
      text.size() - equals - 1 < 1) {
    return false;
  }
  // The point and the G admit names like 1.2G. Only the capital letter counts, so the caller
  // upper-cases the text first.
  auto band_char = [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.' || ch == 'G'; };
  auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  return std::all_of(text.begin(), text.begin() + equals, band_char) &&
         std::all_of(text.begin() + equals + 1, text.end(), digit);
}

// The contest periods, one line each, for --help.
std::string contest_periods_text() {
  std::string text;
  for (const kestrel::ContestPeriod& p : kestrel::contest_periods()) {
    char line[128];
    // Days are counted from 0 in the table and printed from 1, so the start date reads as day 1,
    // as the usage text says. The four-digit format keeps leading zeros: a time held as 300 prints
    // as 0300. A row too long for the buffer would be cut and lose its line end.
    std::snprintf(line, sizeof line, "  %-40s %04d day %d to %04d day %d\n",
                  (std::string(p.contests) + " (" + p.codes + ")").c_str(), p.first.hhmm,
                  p.first.day + 1, p.last.hhmm, p.last.day + 1);
    text += line;
  }
  return text;
}

}  // namespace

// The periods are taken from the contest table at run time, so that part of the help follows the
// table by itself. The rest is fixed text.
std::string usage_text() {
  return "usage: kestrel-export [options] BASENAME\n"
         "       kestrel-export --rover [options] BASENAME [BASENAME...]\n"
         "       kestrel-export --positions [options] BASENAME BASENAME [BASENAME...]\n"
         "       kestrel-export --net URL[,URL...] [--net-credentials FILE] [options] BASENAME\n"
         "Writes BASENAME.CBR, a Cabrillo 3.0 log, from BASENAME.LOG and NAME.DAT in the\n"
         "current directory (with --adif, BASENAME.ADI, an ADIF 3.1 file, instead).\n"
         "\n"
         "  --adif                 write BASENAME.ADI instead of BASENAME.CBR\n"
         "  --force                replace an output file that already exists\n"
         "  --mode PH|CW|FM|DG     the mode of every QSO (default PH; the log keeps none)\n"
         "                         but those BASENAME.DIG shows were logged from WSJT-X:\n"
         "                         they go out as DG, in ADIF with their own mode\n"
         "  --contest NAME         CONTEST: line (default from the log's contest; for a\n"
         "                         Sprint SPRINT-<band>, e.g. SPRINT-144)\n"
         "  --operator SINGLE-OP|MULTI-OP|CHECKLOG       (default SINGLE-OP)\n"
         "  --band ALL|6M|4M|2M|222|432|902|1.2G|2.3G|3.4G|5.7G|10G|24G|47G|75G|122G|134G|\n"
         "         241G|LIGHT|VHF-3-BAND|VHF-FM-ONLY\n"
         "                         (default ALL; for a Sprint its band; a band in MHz\n"
         "                         stands for its value, 50 for 6M)\n"
         "  --power HIGH|LOW|QRP   (default LOW)\n"
         "  --station FIXED|MOBILE|PORTABLE|ROVER|ROVER-LIMITED|ROVER-UNLIMITED|\n"
         "         DISTRIBUTED     (default FIXED)\n"
         "  --transmitter ONE|TWO|LIMITED|UNLIMITED|SWL  (default ONE)\n"
         "  --call CALL            the station call sign (default NAME.DAT's)\n"
         "  --grid GRID            the station grid, FN31 or FN31PR (default NAME.DAT's)\n"
         "  --location SECTION     LOCATION: line, the ARRL section (default NAME.DAT's)\n"
         "  --day-change-by-band   date each band on its own, for a log typed in band by\n"
         "                         band after the contest; the QSO lines go in time order\n"
         "  --band-start BAND=DAY  with --day-change-by-band: the UTC day of the month of\n"
         "                         the band's first QSO, e.g. 1296=14 (by default the\n"
         "                         earliest day on which its time is inside the contest)\n"
         "  --rover                one submission of a rover's grid logs: BASENAME's stem\n"
         "                         (R1 of R1FN31; the first four characters of a name\n"
         "                         that does not end in a grid) followed by a grid, or\n"
         "                         the logs named; CALLSIGN with /R, CATEGORY-STATION\n"
         "                         ROVER, each QSO with the grid of its log (the grid\n"
         "                         the name ends in, else NAME.DAT's), each stay in a\n"
         "                         grid dated from its move in the moves file, R1.MOV\n"
         "  --rover-category LIMITED|UNLIMITED\n"
         "                         CATEGORY-STATION ROVER-LIMITED or ROVER-UNLIMITED; a\n"
         "                         limited rover's QSOs above 432 MHz are left out\n"
         "  --positions            one submission of a multi-operator station: the QSOs of\n"
         "                         the positions' LOG files named (gathered in this\n"
         "                         directory, one contest), in time order, a station\n"
         "                         worked on one band at two positions scored once;\n"
         "                         CATEGORY-OPERATOR MULTI-OP unless --operator says\n"
         "                         otherwise; each position's QSOs on stdout\n"
         "  --net URL[,URL...]     the same from the station net's stream on the NATS\n"
         "                         servers (nats://HOST:PORT or tls://HOST:PORT), the\n"
         "                         station of NAME.DAT and the contest of BASENAME.LOG\n"
         "  --net-credentials FILE the user and password (\"user NAME\", \"password\n"
         "                         TEXT\" lines) or \"token TEXT\" to sign in with; the\n"
         "                         file must be readable by its owner alone\n"
         "  --help                 this text\n"
         "\n"
         "Dates: a QSO logged in real time is dated from the journal beside the LOG file,\n"
         "BASENAME.QSO, and a digital one at WSJT-X's own time off (BASENAME.DIG); one\n"
         "line says how many such dates differ from what the times alone give. Without a\n"
         "journal record (typed after the contest, changed in the log since) the contest\n"
         "year and start date come from the log's header; a QSO whose time is earlier than\n"
         "the one before it (of its band, with --day-change-by-band) starts the next UTC\n"
         "day. A log that would date a QSO outside the contest period is refused. The\n"
         "periods, in UTC, day 1 being the start date:\n" +
         contest_periods_text() +
         "A Sprint's period holds a four-hour evening anywhere from the east coast to\n"
         "Hawaii, whether the start date is the evening's own date or the UTC date of its\n"
         "first QSO.\n";
}

// A wrong argument returns at once with the options only partly filled and the later checks not
// run, so the caller must look at error before it uses them.
ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Parsing goes on after --help. An error in a later argument still leaves help set, while an
    // error in an earlier one returns before this is reached.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--adif") {
      o.adif = true;
    } else if (arg == "--force") {
      o.force = true;
    } else if (arg == "--day-change-by-band") {
      o.day_change_by_band = true;
    } else if (arg == "--rover") {
      o.rover = true;
    } else if (arg == "--positions") {
      o.positions = true;
    } else if (arg == "--net" || arg == "--net-credentials") {
      // These two values are kept as typed, not upper-cased, because file names and passwords in
      // URLs can depend on case. Given twice, the last one counts.
      if (i + 1 >= args.size()) {
        parsed.error = arg + " needs a value (see --help)";
        return parsed;
      }
      (arg == "--net" ? o.net_urls : o.net_credentials) = args[++i];
    } else if (arg == "--rover-category") {
      // A missing value becomes an empty text, so the test below refuses it together with a wrong
      // one.
      const std::string value = i + 1 < args.size() ? con::upper_case(args[i + 1]) : "";
      if (value != "LIMITED" && value != "UNLIMITED") {
        parsed.error = "--rover-category needs LIMITED or UNLIMITED (see --help)";
        return parsed;
      }
      o.rover_category = value;
      ++i;
    } else if (arg == "--band-start") {
      // The bound is tested first, so the next argument is read only if there is one.
      if (i + 1 >= args.size() || !band_start_text(con::upper_case(args[i + 1]))) {
        parsed.error = "--band-start needs BAND=DAY, e.g. 1296=14 (see --help)";
        return parsed;
      }
      // This option may be repeated, once for each band; the entries add up in the order given
      // instead of replacing one another.
      o.band_starts.push_back(con::upper_case(args[++i]));
    } else if (arg.rfind("--", 0) == 0) {
      // Any other argument that starts with two dashes ends up here, so an option with its own
      // branch must be tested above this one.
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
      // Translated before the list is searched, so 50 is compared as 6M.
      if (choice->field == &Options::category_band) value = category_band_value(value);
      const auto& allowed = choice->allowed;
      if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        parsed.error = "unknown value " + value + " for " + arg + " (see --help)";
        return parsed;
      }
      o.*(choice->field) = value;
      // The value alone can't show this: SINGLE-OP may be typed or be the default. The MULTI-OP
      // rule after the loop needs the difference.
      if (choice->field == &Options::category_operator) o.operator_given = true;
    } else if (o.base_name.empty()) {
      // The first plain argument names the log and the output file. An argument with a single dash
      // other than -h also counts as a name and is left to the check of base names at the end.
      o.base_name = con::upper_case(arg);
    } else if (o.rover || o.positions) {
      // More names are taken only once --rover or --positions has been read, so the option has to
      // stand before the second name.
      o.more_base_names.push_back(con::upper_case(arg));
    } else {
      parsed.error = "only one BASENAME, without extension (see --help)";
      return parsed;
    }
  }
  // From here on the checks don't return. Each failing one overwrites the message before it, so of
  // several errors the last is reported: with a bad --call and no BASENAME, the missing BASENAME.
  if (!call_sign_text(o.call)) {
    parsed.error = "--call needs a call sign of letters, digits and / (see --help)";
  }
  if (!o.grid.empty() && !kestrel::is_locator(o.grid)) {
    parsed.error = "--grid needs a grid locator like FN31 or FN31PR (see --help)";
  }
  if (!location_text(o.location)) {
    parsed.error = "--location needs an ARRL section like ENY, or DX (see --help)";
  }
  if (!o.band_starts.empty() && !o.day_change_by_band) {
    parsed.error = "--band-start goes with --day-change-by-band (see --help)";
  }
  if (!o.rover_category.empty() && !o.rover) {
    parsed.error = "--rover-category goes with --rover (see --help)";
  }
  // Catches a --net value from which net_urls gets no server, before anything is read or
  // connected.
  if (!o.net_urls.empty() && kestrel::net_urls(o.net_urls).empty()) {
    parsed.error = "--net needs nats://HOST:PORT or tls://HOST:PORT, several separated by commas";
  }
  if (!o.net_credentials.empty() && o.net_urls.empty()) {
    parsed.error = "--net-credentials goes with --net (see --help)";
  }
  // Counts the kinds of submission asked for: --rover with --net gives 2 and is refused.
  if (int(o.rover) + int(o.positions) + int(!o.net_urls.empty()) > 1) {
    parsed.error = "--rover, --positions and --net each make another submission: one of them";
  }
  // Done after the loop, so the place of --operator on the line doesn't matter and a typed
  // SINGLE-OP is kept.
  if ((o.positions || !o.net_urls.empty()) && !o.operator_given) {
    o.category_operator = "MULTI-OP";
  }
  // Replaces whatever --station set, in either order; LIMITED gives ROVER-LIMITED.
  if (o.rover) {
    o.category_station = o.rover_category.empty() ? "ROVER" : "ROVER-" + o.rover_category;
  }
  if (!o.help && o.base_name.empty()) parsed.error = "no BASENAME given (see --help)";
  // True when there are no further names, so a run with one BASENAME depends on that name alone.
  const bool all_plain =
      std::all_of(o.more_base_names.begin(), o.more_base_names.end(),
                  [](const std::string& name) { return kestrel::is_base_name(name); });
  // An empty base name is left out here so that the message about a missing BASENAME is not
  // overwritten.
  if (!o.help && !o.base_name.empty() && (!kestrel::is_base_name(o.base_name) || !all_plain)) {
    parsed.error = "BASENAME must be 1 to 8 characters of a plain file name, without extension";
  }
  return parsed;
}

}  // namespace submission
