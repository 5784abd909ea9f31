// kestrel-export's run: options, the LOG file, the output written whole.
#include "records.h"
#include "submission.h"

namespace submission {

// Turns the command line into one output file and returns the exit status: 0 when the file is
// written or help is asked for, 1 when the run fails, 2 for a wrong command line. One of three
// sources fills log and qsos: merged positions or the net's stream, a rover's logs, or a single
// LOG file. The steps after that work on these two alone, whatever the source. Messages are only
// gathered in out and err, for the caller to print.
int export_main(const std::vector<std::string>& args, std::string& out, std::string& err) {
  ParsedOptions parsed = parse_options(args);
  // Tested before the error, so --help with no BASENAME or with options that don't go together
  // still prints the usage and returns 0.
  if (parsed.options.help) {
    out += usage_text();
    return 0;
  }
  if (!parsed.error.empty()) {
    err += "kestrel-export: " + parsed.error + "\n";
    return 2;
  }
  const Options& options = parsed.options;
  const std::string output = options.base_name + (options.adif ? ".ADI" : ".CBR");
  // Asked before a log or the net is read, so a refused run ends early and leaves the existing
  // file as it was.
  if (con::file_exists(output) && !options.force) {
    err += "kestrel-export: " + output + " already exists (use --force to replace it)\n";
    return 1;
  }
  std::string error;
  std::optional<ContestLog> log;
  std::optional<std::vector<SubmittedQso>> qsos;
  std::vector<std::string> warnings;
  std::vector<std::pair<std::string, int>> position_qsos;
  if (options.positions || !options.net_urls.empty()) {
    std::optional<kestrel::StationData> station = station_of(options, error);
    std::optional<StationSubmission> station_log;
    if (station)
      station_log = options.positions ? positions_submission(options, *station, error)
                                      : net_submission(options, *station, error);
    if (!station_log) {
      err += "kestrel-export: " + error + "\n";
      return 1;
    }
    log = std::move(station_log->log);
    qsos = std::move(station_log->qsos);
    warnings = station_log->warnings;
    position_qsos = station_log->position_qsos;
  } else if (options.rover) {
    std::optional<kestrel::StationData> station = station_of(options, error);
    std::optional<RoverSubmission> rover;
    if (station) rover = rover_submission(options, *station, error);
    if (!rover) {
      err += "kestrel-export: " + error + "\n";
      return 1;
    }
    log = std::move(rover->log);
    qsos = std::move(rover->qsos);
    warnings = rover->warnings;
  } else {
    log = read_contest_log(options.base_name, error);
    if (!log) {
      err += "kestrel-export: " + error + "\n";
      return 1;
    }
    std::optional<kestrel::StationData> station = station_of(options, error);
    if (station) sent_from_rover_grid(options, *station, warnings);
    if (station) qsos = submitted_qsos(*log, options, error, &warnings);
    // Without a station qsos stays empty too, so this one test catches both failures and keeps
    // *station below valid.
    if (!qsos) {
      err += "kestrel-export: " + error + "\n";
      return 1;
    }
    log->station = *station;
  }
  // Warnings go to err but don't stop the export: the file is still written and the status stays
  // 0.
  for (const std::string& warning : category_warnings(*log, options, *qsos))
    warnings.push_back(warning);
  for (const std::string& warning : warnings) err += "kestrel-export: " + warning + "\n";
  const std::string text =
      options.adif ? adif_text(*log, options, *qsos) : cabrillo_text(*log, options, *qsos);
  if (!con::rewrite_file(output, text)) {
    err += "kestrel-export: " + output + " could not be written\n";
    return 1;
  }
  out += output + ": " + std::to_string(qsos->size()) + " QSOs, claimed score " +
         std::to_string(log->claimed_score) + "\n" + band_summary(*log, *qsos);
  // Filled only by --positions and --net; for the other sources the list is empty and nothing is
  // added.
  for (const auto& [position, count] : position_qsos)
    out += "  position " + position + ": " + std::to_string(count) + " QSOs\n";
  return 0;
}

}  // namespace submission
