// The dates of the QSOs. The LOG file keeps times only: a QSO saved in real
// time has its date in the journals beside it; the others get their contest
// day from the order of the times: over the whole log, as it was logged
// during the contest, or band by band, as a log typed in band after band
// after the contest needs; and no QSO gets a day outside the contest.
#include <cstdio>
#include <ctime>
#include <map>

#include "submission.h"
#include "text.h"

namespace submission {
namespace {

using kestrel::ContestMoment;
using kestrel::ContestPeriod;
using kestrel::LogTables;
using kestrel::QsoRecord;

int hhmm_of(const QsoRecord& qso) {
  return static_cast<int>(con::numeric_value(kestrel::time_of(qso)));
}

// A QSO whose time is earlier than the one before it starts the next day,
// as on the log sheets printed in order of entry; the first QSO is on
// `first_day`. A rover's stay in the grid that begins at a QSO starts again
// from the day of its arrival: on that day, or the next when the QSO's time
// is earlier than the arrival's.
std::vector<int> days_in_entry_order(const LogTables& log, int first_day,
                                     const std::map<int, ContestMoment>& stays) {
  std::vector<int> days;
  int day = first_day;
  for (int r = kestrel::kFirstQsoRecord; r < log.next_record; ++r) {
    const int qso = r - kestrel::kFirstQsoRecord;
    if (auto arrival = stays.find(qso); arrival != stays.end()) {
      const ContestMoment& at = arrival->second;
      day = at.day + (hhmm_of(log.records[r]) < at.hhmm ? 1 : 0);
    } else if (r != kestrel::kFirstQsoRecord &&
               kestrel::starts_next_day(kestrel::time_of(log.records[r - 1]),
                                        kestrel::time_of(log.records[r]))) {
      ++day;
    }
    days.push_back(day);
  }
  return days;
}

// The first QSO of each band goes on the band's start day: the one the
// operator gave, or else the earliest day on which its time lies inside the
// contest; a later QSO of the band starts the next day when its time is
// earlier than the band's one before it.
std::vector<int> days_by_band(const LogTables& log, const ContestPeriod& period,
                              const std::map<int, int>& start_day_of_band) {
  std::map<int, int> last_of_band;  // band index: the record of its last QSO
  std::vector<int> days;
  for (int r = kestrel::kFirstQsoRecord; r < log.next_record; ++r) {
    const QsoRecord& q = log.records[r];
    const int band = kestrel::band_index_of(log, q.band);
    ContestMoment when{0, hhmm_of(q)};
    auto last = last_of_band.find(band);
    if (last != last_of_band.end()) {
      const QsoRecord& before = log.records[last->second];
      when.day = days[last->second - kestrel::kFirstQsoRecord] +
                 (kestrel::starts_next_day(kestrel::time_of(before), kestrel::time_of(q)) ? 1 : 0);
    } else if (auto given = start_day_of_band.find(band); given != start_day_of_band.end()) {
      when.day = given->second;
    } else {
      while (when.day < period.last.day && !period.holds(when)) ++when.day;
    }
    last_of_band[band] = r;
    days.push_back(when.day);
  }
  return days;
}

// The band in use that the operator names by its MHz or by its submission
// token ("1296", "1.2G", "902"), or 0.
int band_named(const LogTables& log, const std::string& name) {
  for (int b = 1; b <= kestrel::kBandCount; ++b) {
    if (!log.band_in_use[b]) continue;
    if (name == kestrel::band_text_of(log, b) || name == band_token_of(log.band_mhz[b])) return b;
  }
  return 0;
}

std::string day_of_month(const LogTables& log, int day) {
  return contest_date(log, day).substr(8);
}

// "13, 14 or 15"
std::string contest_days_text(const LogTables& log, const ContestPeriod& period) {
  std::string text;
  for (int d = 0; d <= period.last.day; ++d) {
    text += (d == 0 ? "" : d == period.last.day ? " or " : ", ") + day_of_month(log, d);
  }
  return text;
}

// The start days that --band-start gives, by band index.
std::optional<std::map<int, int>> band_start_days(const LogTables& log, const Options& options,
                                                  const ContestPeriod& period, std::string& error) {
  std::map<int, int> start_days;
  for (const std::string& start : options.band_starts) {
    const size_t equals = start.find('=');
    const std::string band = start.substr(0, equals);
    const std::string day = start.substr(equals + 1);
    const int b = band_named(log, band);
    if (b == 0) {
      error = "--band-start " + start + ": the log has no " + band + " QSOs";
      return std::nullopt;
    }
    int d = 0;
    while (d <= period.last.day &&
           con::numeric_value(day_of_month(log, d)) != con::numeric_value(day)) {
      ++d;
    }
    if (d > period.last.day) {
      error = "--band-start " + start + ": " + day + " is not a day of the contest (" +
              contest_days_text(log, period) + ")";
      return std::nullopt;
    }
    start_days[b] = d;
  }
  return start_days;
}

constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

// Noon UTC of a date, so that whole days lie between any two.
std::time_t noon_of(int year, int month, int day_of_month) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day_of_month;
  t.tm_hour = 12;
  return timegm(&t);
}

int numeric(const std::string& text, size_t from, size_t length) {
  return static_cast<int>(con::numeric_value(text.size() > from ? text.substr(from, length) : ""));
}

// Noon of the start date in the header: the year of the title and mm/dd.
std::time_t start_noon(const LogTables& log) {
  const QsoRecord& header = log.records[kestrel::kHeaderRecord];
  return noon_of(numeric(header.band, 0, 4), numeric(header.grid_time, 0, 2),
                 numeric(header.grid_time, 3, 2));
}

// The contest day of the stays of a rover in this log's grid, by the QSO
// each begins at; a later arrival at the same QSO wins.
std::map<int, ContestMoment> stays_of(const ContestLog& contest) {
  std::map<int, ContestMoment> stays;
  for (const Arrival& a : contest.arrivals) {
    const std::time_t noon =
        noon_of(numeric(a.date, 6, 4), numeric(a.date, 0, 2), numeric(a.date, 3, 2));
    stays[a.first_qso] = {static_cast<int>((noon - start_noon(*contest.log)) / kSecondsPerDay),
                          a.hhmm};
  }
  return stays;
}

// A journal's date within a day of the contest's days: a log created the
// evening before has its start date a day early. A record further off is
// no record of this log's (a journal left from a log of another year under
// the same name).
bool near_the_contest(const ContestPeriod& period, ContestMoment when) {
  return when.day >= -1 && when.day <= period.last.day + 1;
}

// "1993-06-12 1800"
std::string moment_text(const LogTables& log, ContestMoment when) {
  char hhmm[16];
  std::snprintf(hhmm, sizeof hhmm, " %04d", when.hhmm);
  return contest_date(log, when.day) + hhmm;
}

}  // namespace

std::string contest_date(const LogTables& log, int day) {
  std::time_t when = start_noon(log) + static_cast<std::time_t>(day) * kSecondsPerDay;
  std::tm out{};
  gmtime_r(&when, &out);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", out.tm_year + 1900, out.tm_mon + 1, out.tm_mday);
  return buf;
}

kestrel::ContestMoment contest_moment_of(const LogTables& log, int64_t seconds) {
  const int64_t midnight = seconds - ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  const int64_t from_midnight = seconds - midnight;
  const int64_t noon = midnight + kSecondsPerDay / 2;
  return {static_cast<int>((noon - start_noon(log)) / kSecondsPerDay),
          static_cast<int>(from_midnight / 3600 * 100 + from_midnight % 3600 / 60)};
}

std::optional<std::vector<int>> qso_days(const ContestLog& contest, const Options& options,
                                         std::string& error) {
  const LogTables& log = *contest.log;
  const ContestPeriod& period =
      kestrel::contest_period_of(log.records[kestrel::kHeaderRecord].call);
  if (options.day_change_by_band) {
    std::optional<std::map<int, int>> start_days = band_start_days(log, options, period, error);
    if (!start_days) return std::nullopt;
    return days_by_band(log, period, *start_days);
  }
  // A rover's later grid log may begin after midnight: with no arrival
  // known its first QSO goes on the earliest day that holds its time
  // inside the contest.
  ContestMoment first{0, log.next_record > kestrel::kFirstQsoRecord
                             ? hhmm_of(log.records[kestrel::kFirstQsoRecord])
                             : 0};
  while (options.rover && first.day < period.last.day && !period.holds(first)) ++first.day;
  return days_in_entry_order(log, first.day, stays_of(contest));
}

std::optional<std::vector<QsoMoment>> qso_moments(const ContestLog& contest, const Options& options,
                                                  std::string& error,
                                                  std::vector<std::string>& warnings) {
  const LogTables& log = *contest.log;
  const std::optional<std::vector<int>> days = qso_days(contest, options, error);
  if (!days) return std::nullopt;
  const ContestPeriod& period =
      kestrel::contest_period_of(log.records[kestrel::kHeaderRecord].call);
  kestrel::RecordsByCall<kestrel::JournalEntry> digital(contest.digital,
                                                        &kestrel::JournalEntry::log_call);
  kestrel::RecordsByCall<kestrel::JournalledQso> journal(contest.journal,
                                                         &kestrel::JournalledQso::call);
  std::vector<QsoMoment> moments;
  for (size_t i = 0; i < days->size(); ++i) {
    const QsoRecord& q = log.records[kestrel::kFirstQsoRecord + i];
    QsoMoment m{{(*days)[i], hhmm_of(q)}, (*days)[i], false, nullptr, nullptr};
    // Both journals hold a digital QSO; its own record in each is used up.
    const kestrel::JournalledQso* saved = kestrel::qso_journal_match(log, q, journal);
    m.saved = saved;
    m.digital = journal_match(log, q, digital);
    const std::optional<int64_t>& off = m.digital ? m.digital->qso.time_off : std::nullopt;
    const std::optional<int64_t>& on = m.digital ? m.digital->qso.time_on : std::nullopt;
    if ((off || on) && near_the_contest(period, contest_moment_of(log, off ? *off : *on))) {
      m.when = contest_moment_of(log, off ? *off : *on);
      m.from_journal = true;
    } else if (saved && near_the_contest(period, contest_moment_of(log, saved->saved_at))) {
      m.when.day = contest_moment_of(log, saved->saved_at).day;
      m.from_journal = true;
    }
    moments.push_back(m);
  }
  size_t apart = 0, first_apart = 0;
  for (size_t i = 0; i < moments.size(); ++i) {
    const QsoMoment& m = moments[i];
    const QsoRecord& q = log.records[kestrel::kFirstQsoRecord + i];
    if (m.from_journal && m.when.day != m.day_by_times && apart++ == 0) first_apart = i;
    // A journal's date is the QSO's own, whatever the header's start date
    // (a log created the evening before) makes of the period.
    if (m.from_journal || period.holds(m.when)) continue;
    error = options.base_name + ".LOG: QSO " + std::to_string(i + 1) + " (" + q.band + " at " +
            kestrel::time_of(q) + ") would be dated " + contest_date(log, m.when.day) +
            ", outside the contest period " + moment_text(log, period.first) + " to " +
            moment_text(log, period.last) +
            (options.day_change_by_band
                 ? "; give the band's first day with --band-start " + q.band + "=DAY"
                 : "; if the log was entered band by band, use --day-change-by-band");
    return std::nullopt;
  }
  if (apart > 0) {
    const QsoRecord& q = log.records[kestrel::kFirstQsoRecord + first_apart];
    const QsoMoment& m = moments[first_apart];
    warnings.push_back(
        options.base_name + ": " + std::to_string(apart) + (apart == 1 ? " QSO" : " QSOs") +
        " dated by the journals, not by the log's times (QSO " + std::to_string(first_apart + 1) +
        ", " + q.band + " at " + kestrel::time_of(q) + ": " + contest_date(log, m.when.day) +
        ", not " + contest_date(log, m.day_by_times) + ")");
  }
  return moments;
}

}  // namespace submission
