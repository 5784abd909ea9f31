// Writing and reading the QSO journal.
#include "digital/qso_journal.h"

#include "digital/adif.h"
#include "digital/adif_file.h"
#include "digital/received_qso.h"
#include "records.h"

namespace kestrel {
namespace {

// Turns a saved QSO into an ADIF record, appends it to the journal, reads the records back and
// pairs a LOG QSO with its own. Both readers, one for bytes in memory and one for a file, pass
// what they parse through journalled_qso_of, so the same records are kept either way. The result
// is then indexed in a RecordsByCall, whose marks change with each match, so the order of matching
// counts.
constexpr const char* kBandField = "APP_KESTREL_BAND";

}  // namespace

std::string qso_journal_record_text(const JournalledQso& qso) {
  AdifRecord r;
  r.emplace_back("CALL", qso.call);
  r.emplace_back(kBandField, qso.band);
  r.emplace_back("GRIDSQUARE", qso.grid);
  r.emplace_back("QSO_DATE", adif_date_of(qso.saved_at));
  r.emplace_back("TIME_ON", adif_time_of(qso.saved_at));
  if (qso.frequency_hz > 0) r.emplace_back("FREQ", frequency_mhz_text(qso.frequency_hz));
  r.emplace_back("MODE", qso.mode);
  return adif_record_text(r);
}

bool append_to_qso_journal(const std::string& path, const JournalledQso& qso) {
  std::string bytes;
  // An empty file gets the header too; header and first record go out in a single append.
  if (con::file_size(path) <= 0) {
    bytes = "KESTREL journal of the QSOs saved in real time\r\n" +
            adif_field("ADIF_VER", kAdifVersion) + adif_field("PROGRAMID", "KESTREL") + "<EOH>\r\n";
  }
  return con::append_synced(path, bytes + qso_journal_record_text(qso));
}

namespace {

std::optional<JournalledQso> journalled_qso_of(const AdifRecord& r) {
  JournalledQso q;
  q.call = adif_value(r, "CALL");
  q.band = adif_value(r, kBandField);
  const std::optional<int64_t> at =
      adif_date_time(adif_value(r, "QSO_DATE"), adif_value(r, "TIME_ON"));
  // Matching needs these three; grid, frequency and mode may be missing.
  if (q.call.empty() || q.band.empty() || !at) return std::nullopt;
  q.saved_at = *at;
  q.grid = adif_value(r, "GRIDSQUARE");
  q.frequency_hz = frequency_hz_of(adif_value(r, "FREQ"));
  q.mode = adif_value(r, "MODE");
  return q;
}

}  // namespace

std::vector<JournalledQso> read_qso_journal(std::string_view bytes) {
  std::vector<JournalledQso> journal;
  for (const AdifRecord& r : read_adif(bytes, kMostJournalRecords)) {
    if (std::optional<JournalledQso> q = journalled_qso_of(r)) journal.push_back(std::move(*q));
  }
  return journal;
}

std::optional<std::vector<JournalledQso>> read_qso_journal_file(const std::string& path) {
  std::vector<JournalledQso> journal;
  const bool read =
      read_adif_file(path, 0, kMostJournalRecords, [&journal](AdifRecord&& r, long long) {
        if (std::optional<JournalledQso> q = journalled_qso_of(r)) journal.push_back(std::move(*q));
      });
  // Records gathered before a failure are dropped; a readable file without usable records gives an
  // empty vector instead.
  if (!read) return std::nullopt;
  return journal;
}

const JournalledQso* qso_journal_match(const LogTables& log, const QsoRecord& qso,
                                       RecordsByCall<JournalledQso>& journal) {
  const int band = band_index_of(log, qso.band);
  const std::string hhmm = time_of(qso);
  // Seconds are cut off: a save at 18:00:12 gives "180012" and fits "1800". The pointer returned
  // leads into the vector the index was built on.
  return journal.take_first(qso.call, [&](const JournalledQso& j) {
    return band_index_of(log, j.band) == band && adif_time_of(j.saved_at).substr(0, 4) == hhmm;
  });
}

}  // namespace kestrel
