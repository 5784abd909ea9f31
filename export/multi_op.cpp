// A multi-operator station's one submission: the QSOs of all its positions,
// from their LOG files or from the station net's stream, in time order, a
// station worked on one band at two positions scored once.
#include <algorithm>
#include <ctime>
#include <set>
#include <tuple>

#include "data/call_signs.h"
#include "data/log_names.h"
#include "net/credentials.h"
#include "net/station_client.h"
#include "net/station_model.h"
#include "score/score.h"
#include "submission.h"

namespace submission {
namespace {

// One station on one band: a rover's call counts again from another grid.
std::tuple<int, std::string, std::string> worked_key(const SubmittedQso& q) {
  const bool rover = kestrel::is_rover_marked(q.call);
  return {q.band, q.call, rover ? q.grid : ""};
}

struct PositionLog {
  std::string name;
  ContestLog log;
};

std::optional<StationSubmission> merge_positions(std::vector<PositionLog>& positions,
                                                 const Options& options,
                                                 const kestrel::StationData& station,
                                                 std::string& error) {
  StationSubmission result;
  for (PositionLog& p : positions) {
    Options of_this_log = options;
    of_this_log.base_name = p.name;
    std::optional<std::vector<SubmittedQso>> qsos =
        submitted_qsos(p.log, of_this_log, error, &result.warnings);
    if (!qsos) {
      error = p.name + ": " + error;
      return std::nullopt;
    }
    result.position_qsos.push_back({p.name, static_cast<int>(qsos->size())});
    result.qsos.insert(result.qsos.end(), qsos->begin(), qsos->end());
  }
  std::stable_sort(result.qsos.begin(), result.qsos.end(),
                   [](const SubmittedQso& a, const SubmittedQso& b) {
                     return std::tie(a.date, a.time) < std::tie(b.date, b.time);
                   });
  std::set<std::tuple<int, std::string, std::string>> worked;
  for (SubmittedQso& q : result.qsos) {
    if (!worked.insert(worked_key(q)).second) q.duplicate = true;
  }
  result.log.log = std::move(positions.front().log.log);
  total_by_band(*result.log.log, result.qsos);
  kestrel::ScoreState score;
  score.points_per_qso =
      kestrel::point_table_for(result.log.log->records[kestrel::kHeaderRecord].call);
  kestrel::compute_score(*result.log.log, score);
  result.log.claimed_score = score.score;
  result.log.station = station;
  return result;
}

// A QSO from WSJT-X as the position's journal of digital QSOs holds it:
// its mode, and the call, band and time it was logged as.
kestrel::JournalEntry digital_qso_of(const kestrel::StationMessage& message) {
  kestrel::JournalEntry entry{{},
                              kestrel::DigitalOutcome::kLogged,
                              message.qso.call,
                              message.qso.band,
                              kestrel::time_of(message.qso)};
  entry.qso.call = message.qso.call;
  entry.qso.grid = kestrel::grid_of(message.qso);
  entry.qso.mode = message.mode.substr(2);
  return entry;
}

// A position's log as the stream holds it, in its record order, with the
// clock's dates of its QSOs and their modes as the journals they stand for.
ContestLog log_of_position(const kestrel::QsoRecord& header, const kestrel::PositionLog& held) {
  ContestLog result;
  kestrel::LogTables& log = *result.log;
  log.records[kestrel::kHeaderRecord] = header;
  log.next_record = kestrel::kFirstQsoRecord;
  for (const auto& [record, message] : held.qsos) {
    if (kestrel::log_is_full(log)) break;
    kestrel::record_slot(log, log.next_record++) = message.qso;
    if (message.mode.rfind("D:", 0) == 0) result.digital.push_back(digital_qso_of(message));
    const std::string rig_mode = message.mode.rfind("R:", 0) == 0 ? message.mode.substr(2) : "";
    if (message.date.size() != 8 || message.time.size() != 6) continue;
    std::tm moment{};
    moment.tm_year = std::stoi(message.date.substr(0, 4)) - 1900;
    moment.tm_mon = std::stoi(message.date.substr(4, 2)) - 1;
    moment.tm_mday = std::stoi(message.date.substr(6, 2));
    moment.tm_hour = std::stoi(message.time.substr(0, 2));
    moment.tm_min = std::stoi(message.time.substr(2, 2));
    moment.tm_sec = std::stoi(message.time.substr(4, 2));
    result.journal.push_back({message.qso.call, message.qso.band, kestrel::grid_of(message.qso),
                              static_cast<int64_t>(timegm(&moment)), 0, rig_mode});
  }
  for (int r = kestrel::kFirstQsoRecord; r < log.next_record; ++r) {
    const int band = kestrel::band_index_of(log, log.records[r].band);
    if (band > 0) log.band_in_use[band] = 1;
  }
  kestrel::index_log(log);
  kestrel::count_qsos_and_grids(log);
  mark_rover_duplicates(result);
  return result;
}

}  // namespace

std::optional<StationSubmission> positions_submission(const Options& options,
                                                      const kestrel::StationData& station,
                                                      std::string& error) {
  std::vector<std::string> names = options.more_base_names;
  names.insert(names.begin(), options.base_name);
  std::vector<PositionLog> positions;
  for (const std::string& name : names) {
    std::optional<ContestLog> log = read_contest_log(name, error);
    if (!log) return std::nullopt;
    if (!positions.empty() &&
        !kestrel::same_contest(log->log->records[kestrel::kHeaderRecord],
                               positions[0].log.log->records[kestrel::kHeaderRecord])) {
      error = kestrel::log_file_name(name) + ": contest " + contest_text(*log) + ", not the " +
              contest_text(positions[0].log) + " of " + kestrel::log_file_name(names[0]);
      return std::nullopt;
    }
    positions.push_back({name, std::move(*log)});
  }
  return merge_positions(positions, options, station, error);
}

std::optional<StationSubmission> net_submission(const Options& options,
                                                const kestrel::StationData& station,
                                                std::string& error) {
  std::optional<ContestLog> base = read_contest_log(options.base_name, error);
  if (!base) return std::nullopt;
  kestrel::NetSettings settings;
  settings.urls = kestrel::net_urls(options.net_urls);
  if (!options.net_credentials.empty()) {
    std::optional<kestrel::NetCredentials> credentials =
        kestrel::read_credentials(options.net_credentials, error);
    if (!credentials) return std::nullopt;
    settings.credentials = *credentials;
  }
  const kestrel::QsoRecord header = base->log->records[kestrel::kHeaderRecord];
  settings.station = {station.call, header};
  std::vector<std::string> messages;
  if (!kestrel::read_station_stream(settings, messages, error)) return std::nullopt;
  kestrel::StationModel model;
  for (const std::string& text : messages) kestrel::take_text(model, text, 0);
  // The stream tells how each QSO was made when its position knew; the
  // journal of digital QSOs beside BASE (this position's) also tells which
  // of its QSOs came from WSJT-X, for those sent without. It matches a QSO
  // by call, band and time, so it marks no other position's QSO but the
  // same station logged on the band in the same minute.
  std::vector<PositionLog> positions;
  for (const auto& [name, held] : model.positions) {
    if (held.qsos.empty()) continue;
    positions.push_back({name, log_of_position(header, held)});
    std::vector<kestrel::JournalEntry>& digital = positions.back().log.digital;
    digital.insert(digital.end(), base->digital.begin(), base->digital.end());
  }
  if (positions.empty()) {
    error = "the station net's stream holds no QSO of this station and contest";
    return std::nullopt;
  }
  std::optional<StationSubmission> result = merge_positions(positions, options, station, error);
  if (result && model.malformed > 0)
    result->warnings.push_back(std::to_string(model.malformed) +
                               " messages of the stream could not be read and were skipped");
  return result;
}

}  // namespace submission
