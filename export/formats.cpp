// The Cabrillo 3.0 and ADIF 3.1.4 texts of a submission.
#include <cstdio>

#include "data/call_signs.h"
#include "data/contests.h"
#include "digital/adif.h"
#include "rig/cabrillo_modes.h"
#include "submission.h"
#include "text.h"

namespace submission {
namespace {

const char* kCreatedBy = "KESTREL-EXPORT 1.0";

// The Cabrillo token of a Sprint's band; "" for a contest of every band.
std::string sprint_band(const std::string& contest_code) {
  const kestrel::Contest* contest = kestrel::contest_of_code(contest_code);
  if (!contest || !kestrel::is_sprint(*contest)) return "";
  return kestrel::band_row(kestrel::sprint_band_index(*contest)).cabrillo;
}

std::string adif_mode(const std::string& mode) {
  if (mode == "PH") return "SSB";
  if (mode == "DG") return "FT8";
  return mode;
}

// The Cabrillo mode of a QSO: DG for one from WSJT-X, the rig's for a typed
// one saved while the rig was heard, else --mode.
std::string cabrillo_mode(const SubmittedQso& q, const Options& options) {
  if (q.digital) return "DG";
  const std::string rig = kestrel::cabrillo_mode_of(q.rig_mode);
  return rig.empty() ? options.mode : rig;
}

// CATEGORY-MODE over the modes of all QSOs (--mode's for a log without any).
std::string log_category_mode(const Options& options, const std::vector<SubmittedQso>& qsos) {
  std::vector<std::string> modes;
  for (const SubmittedQso& q : qsos) modes.push_back(cabrillo_mode(q, options));
  if (modes.empty()) modes.push_back(options.mode);
  return kestrel::category_mode_of(modes);
}

std::string contest_of(const ContestLog& log, const Options& options) {
  if (!options.contest.empty()) return options.contest;
  return contest_name_of(log.log->records[kestrel::kHeaderRecord].call);
}

std::string adif_field(const char* name, const std::string& value) {
  return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + value + " ";
}

// A rig's mode as ADIF names it: its sidebands as submodes of SSB, its
// reversed and narrow forms as the mode. Its data modes get no MODE: the
// rig does not say which digital mode was run.
std::string rig_mode_fields(const SubmittedQso& q) {
  static constexpr struct {
    std::string_view rig_mode, mode, submode;
  } kAdifModes[] = {
      {"USB", "SSB", "USB"}, {"LSB", "SSB", "LSB"}, {"AM", "AM", ""},  {"CW", "CW", ""},
      {"CWR", "CW", ""},     {"FM", "FM", ""},      {"FMN", "FM", ""}, {"WFM", "FM", ""},
      {"RTTY", "RTTY", ""},  {"RTTYR", "RTTY", ""},
  };
  for (const auto& m : kAdifModes) {
    if (m.rig_mode != q.rig_mode) continue;
    return adif_field("MODE", std::string(m.mode)) +
           (m.submode.empty() ? "" : adif_field("SUBMODE", std::string(m.submode)));
  }
  return "";
}

// ADIF files the modes that came after it as submodes of MFSK. A digital QSO
// whose journal record names no mode gets no MODE: any named one would be a
// guess, and --mode is the mode of the other QSOs.
std::string adif_mode_fields(const SubmittedQso& q, const Options& options) {
  if (!q.digital && !kestrel::cabrillo_mode_of(q.rig_mode).empty()) return rig_mode_fields(q);
  if (!q.digital) return adif_field("MODE", adif_mode(options.mode));
  if (q.digital_mode.empty()) return "";
  for (const char* submode : {"FT4", "Q65", "FST4", "FST4W", "JS8"}) {
    if (q.digital_mode == submode)
      return adif_field("MODE", "MFSK") + adif_field("SUBMODE", submode);
  }
  return adif_field("MODE", q.digital_mode);
}

}  // namespace

std::string contest_name_of(const std::string& contest_code) {
  return kestrel::cabrillo_contest_of(contest_code);
}

std::string cabrillo_text(const ContestLog& log, const Options& options,
                          const std::vector<SubmittedQso>& qsos) {
  const kestrel::StationData& s = log.station;
  std::string band = options.category_band;
  if (band.empty()) {
    band = category_band_of(sprint_band(log.log->records[kestrel::kHeaderRecord].call));
  }
  if (band.empty()) band = "ALL";
  std::string out = "START-OF-LOG: 3.0\r\n";
  auto line = [&](const std::string& tag, const std::string& value) {
    out += tag + ": " + value + "\r\n";
  };
  line("CONTEST", contest_of(log, options));
  line("CALLSIGN", s.call);
  line("LOCATION", options.location.empty() ? s.section : options.location);
  line("GRID-LOCATOR", s.grid.substr(0, 6));
  line("CATEGORY-OPERATOR", options.category_operator);
  line("CATEGORY-BAND", band);
  line("CATEGORY-MODE", log_category_mode(options, qsos));
  line("CATEGORY-POWER", options.category_power);
  line("CATEGORY-STATION", options.category_station);
  line("CATEGORY-TRANSMITTER", options.category_transmitter);
  line("CLAIMED-SCORE", std::to_string(log.claimed_score));
  if (!s.club.empty()) line("CLUB", s.club);
  // A rover's NAME.DAT names the call without its /R.
  const bool rover = kestrel::is_rover_marked(s.call);
  const std::string name =
      name_without_own_call(s.name, rover ? s.call.substr(0, s.call.size() - 2) : s.call);
  if (!name.empty()) line("NAME", name);
  for (const std::string* a : {&s.address, &s.city}) {
    if (!a->empty()) line("ADDRESS", *a);
  }
  line("CREATED-BY", kCreatedBy);
  for (const SubmittedQso& q : qsos) {
    const std::string my_grid = sent_grid(s.grid.substr(0, 4), q);
    char buf[128];
    std::snprintf(buf, sizeof buf, "QSO: %5s %-2s %s %s %-13s %-6s %-13s %s\r\n",
                  q.band_token.c_str(), cabrillo_mode(q, options).c_str(), q.date.c_str(),
                  q.time.c_str(), s.call.c_str(), my_grid.c_str(), q.call.c_str(), q.grid.c_str());
    out += buf;
  }
  out += "END-OF-LOG:\r\n";
  return out;
}

std::string adif_text(const ContestLog& log, const Options& options,
                      const std::vector<SubmittedQso>& qsos) {
  const kestrel::StationData& s = log.station;
  std::string out = "Contest log of " + s.call + ", made by " + kCreatedBy + "\r\n";
  out += adif_field("ADIF_VER", kestrel::kAdifVersion) + adif_field("PROGRAMID", "KESTREL-EXPORT") +
         "<EOH>\r\n";
  const std::string contest = contest_of(log, options);
  const std::string my_grid = submitted_grid(s.grid);
  for (const SubmittedQso& q : qsos) {
    std::string date = q.date.substr(0, 4) + q.date.substr(5, 2) + q.date.substr(8, 2);
    const std::string sent = sent_grid(my_grid, q);
    const std::optional<int> km = distance_km(sent, q.grid);
    out += adif_field("CALL", q.call) + adif_field("QSO_DATE", date) +
           adif_field("TIME_ON", q.time) + adif_field("BAND", q.adif_band) +
           adif_mode_fields(q, options) +
           (q.frequency_mhz.empty() ? "" : adif_field("FREQ", q.frequency_mhz)) +
           adif_field("GRIDSQUARE", q.grid) + adif_field("MY_GRIDSQUARE", sent) +
           (km ? adif_field("DISTANCE", std::to_string(*km)) : "") +
           adif_field("STATION_CALLSIGN", s.call) +
           (contest.empty() ? "" : adif_field("CONTEST_ID", contest)) + "<EOR>\r\n";
  }
  return out;
}

}  // namespace submission
