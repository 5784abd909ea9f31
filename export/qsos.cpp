// The QSOs of a submission: band tokens, dates, time order, rover calls.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>

#include "data/call_signs.h"
#include "submission.h"
#include "text.h"

namespace submission {
namespace {

// The Band table row of a band in MHz, by its value or its older name.
const kestrel::Band* band_of_mhz(double mhz) {
  for (const kestrel::Band& b : kestrel::kBands) {
    // The match is exact, so mhz must be a value held in the table. The test of old_mhz against 0
    // keeps a row without an older value from answering to a band of 0 MHz.
    if (b.mhz == mhz || (b.old_mhz != 0 && b.old_mhz == mhz)) return &b;
  }
  return nullptr;
}

}  // namespace

const kestrel::JournalEntry* journal_match(const kestrel::LogTables& log,
                                           const kestrel::QsoRecord& qso,
                                           kestrel::RecordsByCall<kestrel::JournalEntry>& journal) {
  constexpr int kMinutesApart = 2;
  const int band = kestrel::band_index_of(log, qso.band);
  const std::string time = kestrel::time_of(qso);
  const auto minutes = [](const std::string& hhmm) {
    return static_cast<int>(con::numeric_value(hhmm.substr(0, 2)) * 60 +
                            con::numeric_value(hhmm.substr(2, 2)));
  };
  // The lambda sees only records under the QSO's call, and the first one it accepts is used up.
  // The order in which QSOs are matched therefore decides which of two similar records each one
  // gets.
  return journal.take_first(qso.call, [&](const kestrel::JournalEntry& e) {
    // The length is tested before minutes() cuts the text in two, since substr(2, 2) throws on a
    // text shorter than two characters. The QSO's own time has no such test here, so the caller
    // must pass a record with a four-digit time.
    if (e.outcome != kestrel::DigitalOutcome::kLogged || e.log_time.size() != 4 ||
        kestrel::band_index_of(log, e.log_band) != band)
      return false;
    const int apart = std::abs(minutes(e.log_time) - minutes(time));
    // For 2359 and 0001 the minutes are 1439 and 1, so apart is 1438 and 1440 - 1438 = 2 still
    // matches.
    return std::min(apart, 24 * 60 - apart) <= kMinutesApart;  // across midnight too
  });
}

std::string band_token_of(double mhz) {
  const kestrel::Band* b = band_of_mhz(mhz);
  // A band outside the table gives an empty token, not an error.
  return b ? b->cabrillo : "";
}

std::string category_band_of(const std::string& band_token) {
  for (const kestrel::Band& b : kestrel::kBands) {
    if (band_token == b.cabrillo) return b.cabrillo_category;
  }
  return band_token;
}

std::string adif_band_of(double mhz) {
  const kestrel::Band* b = band_of_mhz(mhz);
  return b ? b->adif : "";
}

// Run this once on a loaded log, after its totals are counted: the flags are rebuilt on each run,
// but qso_count would be lowered a second time.
void mark_rover_duplicates(ContestLog& contest) {
  kestrel::LogTables& log = *contest.log;
  std::set<std::tuple<int, std::string, std::string>> worked;
  contest.duplicate.clear();
  for (int r = kestrel::kFirstQsoRecord; r < log.next_record; ++r) {
    const kestrel::QsoRecord& q = log.records[r];
    const std::string call = kestrel::rover_call_sent(q.call);
    const int band = kestrel::band_index_of(log, q.band);
    const bool rover = kestrel::is_rover_marked(call);
    // Testing rover first keeps ordinary calls out of the set, so they are never flagged. For a
    // rover, insert reports false in second when the same band, call and grid went in before, so
    // the first QSO counts and later ones do not.
    const bool again = rover && !worked.insert({band, call, kestrel::grid_of(q)}).second;
    // Every QSO gets a flag, rover or not, so that flag i belongs to record kFirstQsoRecord + i,
    // as submitted_qsos reads it.
    contest.duplicate.push_back(again);
    if (again) --log.qso_count[band];
  }
}

std::optional<std::vector<SubmittedQso>> submitted_qsos(const ContestLog& contest,
                                                        const Options& options, std::string& error,
                                                        std::vector<std::string>* warnings) {
  const kestrel::LogTables& log = *contest.log;
  std::vector<std::string> dating;
  std::optional<std::vector<QsoMoment>> moments = qso_moments(contest, options, error, dating);
  if (!moments) return std::nullopt;
  if (warnings) warnings->insert(warnings->end(), dating.begin(), dating.end());
  // The lines go in time order; a log typed in band by band is not.
  std::vector<int> order(moments->size());
  // Positions are sorted instead of the moments themselves, because position i also finds the log
  // record and the duplicate flag. The stable sort leaves QSOs of the same minute in log order.
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return (*moments)[a].when < (*moments)[b].when; });
  std::vector<SubmittedQso> qsos;
  for (int i : order) {
    const kestrel::QsoRecord& q = log.records[kestrel::kFirstQsoRecord + i];
    const QsoMoment& m = (*moments)[i];
    const int band = kestrel::band_index_of(log, q.band);
    const double mhz = log.band_mhz[band];
    char hhmm[8];
    // The leading zeros matter: 905 becomes "0905", and rover_submission later compares these
    // times as text.
    std::snprintf(hhmm, sizeof hhmm, "%04d", m.when.hhmm % 10000);
    // The values go in by position and must follow the field order of SubmittedQso. my_grid, the
    // digital mode and the frequency start empty; duplicate and rig_mode take their defaults.
    SubmittedQso out{band_token_of(mhz),
                     adif_band_of(mhz),
                     contest_date(log, m.when.day),
                     hhmm,
                     kestrel::rover_call_sent(q.call),
                     kestrel::grid_of(q),
                     band,
                     "",
                     false,
                     "",
                     ""};
    // The size test covers a log on which mark_rover_duplicates was not run: its list is empty and
    // no QSO counts as a duplicate.
    out.duplicate = static_cast<size_t>(i) < contest.duplicate.size() && contest.duplicate[i];
    // A digital record goes before a saved one, so a QSO with both gets no rig_mode. A frequency
    // of 0 in the record leaves frequency_mhz empty.
    if (const kestrel::JournalEntry* e = m.digital) {
      out.digital = true;
      out.digital_mode = e->qso.mode;
      if (e->qso.frequency_hz > 0)
        out.frequency_mhz = kestrel::frequency_mhz_text(e->qso.frequency_hz);
    } else if (const kestrel::JournalledQso* s = m.saved) {
      out.rig_mode = s->mode;
      if (s->frequency_hz > 0) out.frequency_mhz = kestrel::frequency_mhz_text(s->frequency_hz);
    }
    qsos.push_back(std::move(out));
  }
  return qsos;
}

}  // namespace submission
