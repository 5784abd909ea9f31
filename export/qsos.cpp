// The QSOs of a submission: band tokens, dates by the day rule of the log
// sheets, rover calls.
#include <cstdio>
#include <ctime>
#include <map>

#include "console.h"
#include "submission.h"

namespace submission {
namespace {

struct BandNames {
  double mhz;
  const char* token;
  const char* adif;
};

constexpr BandNames kBands[] = {
    {50, "50", "6m"},         {144, "144", "2m"},    {220, "222", "1.25m"}, {222, "222", "1.25m"},
    {432, "432", "70cm"},     {902, "902", "33cm"},  {903, "902", "33cm"},  {1296, "1.2G", "23cm"},
    {2304, "2.3G", "13cm"},   {3456, "3.4G", "9cm"}, {5760, "5.7G", "6cm"}, {10368, "10G", "3cm"},
    {24000, "24G", "1.25cm"},
};

const BandNames* band_names(double mhz) {
  for (const BandNames& b : kBands) {
    if (b.mhz == mhz) return &b;
  }
  return nullptr;
}

// yyyy-mm-dd of the contest's day `day` (0 the start date), across month ends.
std::string contest_date(int year, const std::string& start_date, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = static_cast<int>(con::numeric_value(start_date.substr(0, 2))) - 1;
  t.tm_mday =
      static_cast<int>(con::numeric_value(start_date.size() > 3 ? start_date.substr(3, 2) : "")) +
      day;
  t.tm_hour = 12;
  std::time_t when = timegm(&t);
  std::tm out{};
  gmtime_r(&when, &out);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", out.tm_year + 1900, out.tm_mon + 1, out.tm_mday);
  return buf;
}

bool is_letter(char ch) {
  return ch >= 'A' && ch <= 'Z';
}
bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

// A rover logged as CALL/GRID goes out as CALL/R; other suffixes stay.
std::string submitted_call(const std::string& call) {
  size_t slash = call.rfind('/');
  if (slash == std::string::npos || call.size() - slash != 5) return call;
  const char* g = call.c_str() + slash + 1;
  if (is_letter(g[0]) && is_letter(g[1]) && is_digit(g[2]) && is_digit(g[3]))
    return call.substr(0, slash) + "/R";
  return call;
}

}  // namespace

std::string band_token_of(double mhz) {
  const BandNames* b = band_names(mhz);
  return b ? b->token : "";
}

std::string adif_band_of(double mhz) {
  const BandNames* b = band_names(mhz);
  return b ? b->adif : "";
}

std::vector<SubmittedQso> submitted_qsos(const ContestLog& contest, const Options& options,
                                         std::vector<std::string>& warnings) {
  const kestrel::LogTables& log = *contest.log;
  const kestrel::QsoRecord& header = log.records[kestrel::kHeaderRecord];
  const int year = static_cast<int>(con::numeric_value(header.band.substr(0, 4)));
  std::map<std::string, std::pair<double, int>> last_by_band;  // band: last time, day
  double last_time = -1;
  int day = 0;
  int going_back = 0;
  std::vector<SubmittedQso> qsos;
  for (int r = kestrel::kFirstQsoRecord; r < log.next_record; ++r) {
    const kestrel::QsoRecord& q = log.records[r];
    const double mhz = log.band_mhz[kestrel::band_index_of(log, q.band)];
    const double time = con::numeric_value(kestrel::time_of(q));
    if (last_time >= 0 && time < last_time) {
      ++going_back;
      ++day;
    }
    last_time = time;
    int qso_day = day;
    if (options.day_change_by_band) {
      auto [it, first] = last_by_band.try_emplace(band_token_of(mhz), time, 0);
      if (!first && time < it->second.first) ++it->second.second;
      it->second.first = time;
      qso_day = it->second.second;
    }
    qsos.push_back({band_token_of(mhz), adif_band_of(mhz),
                    contest_date(year, header.grid_time, qso_day), kestrel::time_of(q),
                    submitted_call(q.call), kestrel::grid_of(q)});
  }
  if (going_back > 2 && !options.day_change_by_band) {
    warnings.push_back("warning: the QSO times go back " + std::to_string(going_back) +
                       " times; if the log was entered band by band, use --day-change-by-band");
  }
  return qsos;
}

}  // namespace submission
