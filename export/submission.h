// The contest submission files made from a LOG file and NAME.DAT: a
// Cabrillo 3.0 log for the contest sponsor and an ADIF 3.1 file for other
// logging software.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/contest_period.h"
#include "data/log_tables.h"
#include "data/station_data.h"
#include "digital/journal.h"
#include "digital/qso_journal.h"
#include "digital/records_by_call.h"

namespace submission {

struct Options {
  std::string base_name;
  bool adif = false;
  bool force = false;
  bool day_change_by_band = false;
  std::vector<std::string> band_starts;  // BAND=DAY of each --band-start
  std::string call;                      // empty: the call sign of NAME.DAT
  std::string grid;                      // empty: the grid of NAME.DAT
  std::string contest;                   // empty: from the contest code
  std::string mode = "PH";
  std::string category_operator = "SINGLE-OP";
  std::string category_band;  // empty: ALL, or the Sprint's band value
  std::string category_power = "LOW";
  std::string category_station = "FIXED";
  std::string category_transmitter = "ONE";
  std::string location;  // empty: the ARRL section of NAME.DAT
  bool help = false;
  // --rover: the grid logs of one rover as one submission, found by the
  // base name or named one by one after it.
  bool rover = false;
  std::string rover_category;                // empty, LIMITED or UNLIMITED
  std::vector<std::string> more_base_names;  // the grid logs named after the first
  // A multi-operator station's one submission: --positions, from the
  // positions' LOG files named after --positions (more_base_names too), or
  // --net, from the station net's stream with BASENAME's header.
  bool positions = false;
  std::string net_urls;         // --net: nats://HOST:PORT[,...]
  std::string net_credentials;  // --net-credentials FILE
  bool operator_given = false;  // --operator was on the command line
};

// The options of a command line (without the program name), or a one-line
// error.
struct ParsedOptions {
  Options options;
  std::string error;
};
ParsedOptions parse_options(const std::vector<std::string>& args);
std::string usage_text();

// A rover's arrival in the grid of a log, from its moves file: the QSOs from
// `first_qso` on (0 the log's first) were made after it.
struct Arrival {
  int first_qso = 0;
  std::string date;  // mm-dd-yyyy
  int hhmm = 0;
};

struct ContestLog {
  std::unique_ptr<kestrel::LogTables> log = std::make_unique<kestrel::LogTables>();
  kestrel::StationData station;
  long long claimed_score = 0;
  std::vector<Arrival> arrivals;  // in the order of the moves
  // The logged records of the journal of digital QSOs beside the LOG file
  // (BASENAME.DIG), when there is one.
  std::vector<kestrel::JournalEntry> digital;
  // The QSO journal beside the LOG file (BASENAME.QSO), when there is one.
  std::vector<kestrel::JournalledQso> journal;
  // By QSO in log order: a rover's second QSO with one grid on one band,
  // logged once as CALL/R and once as CALL/GRID. It scores nothing.
  std::vector<bool> duplicate;
};

// Reads BASENAME.LOG of the current directory; on failure nullopt and a
// one-line error. The station is left empty.
std::optional<ContestLog> read_contest_log(const std::string& base_name, std::string& error);
// The station of the submission: NAME.DAT of the current directory with
// --call and --grid in place of its items; nullopt and a one-line error
// naming what is missing when the call sign or the grid is.
std::optional<kestrel::StationData> station_of(const Options& options, std::string& error);
// One grid log of a rover exported alone (without --rover or --grid): its
// QSOs were sent from the grid its name ends in, which becomes the
// station's grid, with a warning saying so.
void sent_from_rover_grid(const Options& options, kestrel::StationData& station,
                          std::vector<std::string>& warnings);
// The NAME line of a Cabrillo log: the name line of NAME.DAT without a
// trailing ", CALL" when that call is the station's own.
std::string name_without_own_call(const std::string& name_line, const std::string& call);

// One QSO as the submission files carry it.
struct SubmittedQso {
  std::string band_token;  // Cabrillo frequency: "144", "1.2G"
  std::string adif_band;   // "2m"
  std::string date;        // yyyy-mm-dd
  std::string time;        // hhmm
  std::string call;        // rovers as CALL/R
  std::string grid;
  int band = 0;         // the band's index in the log
  std::string my_grid;  // a rover's grid at the QSO; empty: the station's
  // A QSO the journal shows was logged from WSJT-X: digital, with its mode
  // ("FT8", empty when the journal names none) and frequency ("144.174000").
  // The others take --mode.
  bool digital = false;
  std::string digital_mode;
  std::string frequency_mhz;
  bool duplicate = false;  // counted neither in the score nor in the band totals
  // A typed QSO saved while the logger heard the rig: the rig's mode
  // ("USB", "CW"), from the QSO journal; empty for the others.
  std::string rig_mode{};
};

// Marks a rover's second QSO with one grid on one band, the pair logged
// as CALL/R and as CALL/GRID, and takes it out of the band's QSO count.
void mark_rover_duplicates(ContestLog& log);
// The logged journal record of a LOG QSO: the same call and band, logged
// within two minutes of its time; each record serves one QSO at most.
// Nullptr when there is none (a QSO edited since no longer matches).
// The journal is indexed by the call the QSO was logged under.
const kestrel::JournalEntry* journal_match(const kestrel::LogTables& log,
                                           const kestrel::QsoRecord& qso,
                                           kestrel::RecordsByCall<kestrel::JournalEntry>& journal);

// yyyy-mm-dd of contest day `day` (0 the start date in the header).
std::string contest_date(const kestrel::LogTables& log, int day);
// The contest day (0 the start date in the header) and hhmm of a moment,
// seconds since 1970 UTC.
kestrel::ContestMoment contest_moment_of(const kestrel::LogTables& log, int64_t seconds);
// The contest day of each QSO in log order as the times give it: by the
// times of the whole log (each stay of a rover from the day of its
// arrival), or with --day-change-by-band by the times of each band.
// Nullopt and a one-line error for a --band-start the log cannot take.
std::optional<std::vector<int>> qso_days(const ContestLog& log, const Options& options,
                                         std::string& error);

// When each QSO was made, in log order: a digital QSO at WSJT-X's time off
// (the journal of digital QSOs), another saved in real time on the date of
// the QSO journal, the rest by the times (qso_days).
struct QsoMoment {
  kestrel::ContestMoment when;
  int day_by_times = 0;
  bool from_journal = false;
  const kestrel::JournalEntry* digital = nullptr;  // its logged record, when it is one
  const kestrel::JournalledQso* saved = nullptr;   // its QSO journal record, when it has one
};
// The moments, or nullopt and a one-line error when a QSO dated by the
// times would fall outside the contest period (a journal's date is the
// QSO's own and stands). Where the journals and the times date QSOs
// apart, one line in `warnings` says so.
std::optional<std::vector<QsoMoment>> qso_moments(const ContestLog& log, const Options& options,
                                                  std::string& error,
                                                  std::vector<std::string>& warnings);
// The QSOs with their dates in time order, or nullopt and the error of
// qso_moments; its warning, when there is one, goes to `warnings`.
std::optional<std::vector<SubmittedQso>> submitted_qsos(
    const ContestLog& log, const Options& options, std::string& error,
    std::vector<std::string>* warnings = nullptr);
// Warnings on the options that do not fit the log: a --band of which the
// QSO lines are not, a rover's station category without --rover, no
// LOCATION. The file is written all the same.
std::vector<std::string> category_warnings(const ContestLog& log, const Options& options,
                                           const std::vector<SubmittedQso>& qsos);

std::string band_token_of(double mhz);
// The CATEGORY-BAND value of a band token: "6M" for "50", "2M" for "144",
// the others as they are.
std::string category_band_of(const std::string& band_token);
std::string adif_band_of(double mhz);
// The contest name of a contest code, as the sponsor's checkers know it.
std::string contest_name_of(const std::string& contest_code);

// The station grid as the ADIF file gives it: all six characters of a
// 6-character locator, else the first four as on the Cabrillo QSO lines.
std::string submitted_grid(const std::string& station_grid);
// The grid a QSO was sent from: a rover's grid at the time, else the
// station's as given.
std::string sent_grid(const std::string& station_grid, const SubmittedQso& q);
// Whole km from the station grid to a QSO's grid by the contest's reckoning;
// empty when either is not a locator.
std::optional<int> distance_km(const std::string& station_grid, const std::string& grid);
// The lines printed after an export: per band its QSOs and grids as the
// summary screen counts them, and its longest QSO, the best DX.
std::string band_summary(const ContestLog& log, const std::vector<SubmittedQso>& qsos);

std::string cabrillo_text(const ContestLog& log, const Options& options,
                          const std::vector<SubmittedQso>& qsos);
std::string adif_text(const ContestLog& log, const Options& options,
                      const std::vector<SubmittedQso>& qsos);

// A rover's grid logs as one submission: the first log's header with the
// band totals of all the QSOs submitted, the station as CALL/R from the grid
// of the earliest QSO, the rover score, and the QSOs of all logs in time
// order with the grid each was sent from.
struct RoverSubmission {
  ContestLog log;
  std::vector<SubmittedQso> qsos;
  std::vector<std::string> warnings;  // a missing moves file, QSOs left out
};
std::optional<RoverSubmission> rover_submission(const Options& options,
                                                const kestrel::StationData& station,
                                                std::string& error);

// A log's contest as an error line names it: title, code and start date.
std::string contest_text(const ContestLog& log);
// The band totals of the submitted QSOs in place of those of one log: QSOs
// but the duplicates, and grids as band-and-grid pairs.
void total_by_band(kestrel::LogTables& log, const std::vector<SubmittedQso>& qsos);

// A multi-operator station's positions as one submission: the first log's
// header with the totals of all, every position's QSOs in time order with
// a QSO of one station on one band made at two positions scored once, the
// station's claimed score, and the QSOs of each position.
struct StationSubmission {
  ContestLog log;
  std::vector<SubmittedQso> qsos;
  std::vector<std::string> warnings;
  std::vector<std::pair<std::string, int>> position_qsos;  // position, its QSOs
};
// From the positions' LOG files in the current directory.
std::optional<StationSubmission> positions_submission(const Options& options,
                                                      const kestrel::StationData& station,
                                                      std::string& error);
// From the station net's stream of the station and BASENAME's contest.
std::optional<StationSubmission> net_submission(const Options& options,
                                                const kestrel::StationData& station,
                                                std::string& error);

// The whole program: returns the exit status; messages go to `out`/`err`.
int export_main(const std::vector<std::string>& args, std::string& out, std::string& err);

}  // namespace submission
