// Writing and reading the journal of digital QSOs.
#include "digital/journal.h"

#include <algorithm>
#include <deque>
#include <map>

#include "data/log_tables.h"
#include "digital/adif.h"
#include "digital/adif_file.h"
#include "digital/journal_start.h"
#include "records.h"

namespace kestrel {
namespace {

// Counts the characters kept, not those read: characters that safe() drops use up none of the 40.
constexpr size_t kLongestText = 40;

// These texts are the file format: outcome_of_text matches them whole and exactly. After a text is
// changed, records already written with the old one no longer count as entries, so their QSOs
// would look unsettled. An outcome without a row here would be written as an empty text and not be
// read back.
constexpr struct {
  DigitalOutcome outcome;
  const char* text;
} kOutcomes[] = {
    {DigitalOutcome::kReceived, "received"},
    {DigitalOutcome::kLogged, "logged"},
    {DigitalOutcome::kDuplicate, "duplicate"},
    {DigitalOutcome::kRefusedBand, "refused: band"},
    {DigitalOutcome::kRefusedGrid, "refused: no grid"},
    {DigitalOutcome::kRefusedCall, "refused: call sign"},
    {DigitalOutcome::kLogFull, "refused: log full"},
    {DigitalOutcome::kNotSaved, "not saved"},
    {DigitalOutcome::kAfterLogging, "not logged: after logging ended"},
    {DigitalOutcome::kHandedOn, "kept in the journal of its log"},
};

// Kept out of kOutcomes on purpose of the format: journal_entry_of finds no outcome in these
// records and passes them over, while intent_of looks for exactly these two texts.
constexpr const char* kIntentText = "to be logged";
constexpr const char* kHandOverText = "to be kept in another journal";

// Cleaning a text a second time changes nothing. The pairing of records relies on this: a QSO read
// back from the journal has its texts already cut, and must still give the same key as the QSO
// first received.
std::string safe(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (out.size() == kLongestText) break;
    if (ch >= 32 && ch < 127 && ch != '"' && ch != '<' && ch != '>') out += ch;
  }
  return out;
}

// Date and time go in together or not at all, so an unknown time leaves no half of itself in the
// record.
void add_time(AdifRecord& r, const char* date_name, const char* time_name,
              const std::optional<int64_t>& seconds) {
  if (!seconds) return;
  r.emplace_back(date_name, adif_date_of(*seconds));
  r.emplace_back(time_name, adif_time_of(*seconds));
}

}  // namespace

std::string outcome_text(DigitalOutcome outcome) {
  for (const auto& o : kOutcomes) {
    if (o.outcome == outcome) return o.text;
  }
  return "";
}

std::optional<DigitalOutcome> outcome_of_text(std::string_view text) {
  for (const auto& o : kOutcomes) {
    if (text == o.text) return o.outcome;
  }
  return std::nullopt;
}

std::string journal_header_text() {
  return "KESTREL journal of digital QSOs received from WSJT-X\r\n" +
         adif_field("ADIF_VER", kAdifVersion) + adif_field("PROGRAMID", "KESTREL") + "<EOH>\r\n";
}

namespace {

// Builds the record for entries and intents alike, and through received_record_key the pairing key
// too. A change to the fields of the QSO itself therefore changes the key on both sides of each
// comparison, but a field that differs between the records of one QSO would stop them from
// pairing.
AdifRecord record_of(const ReceivedQso& q, const std::string& outcome, const std::string& call,
                     const std::string& band, const std::string& time) {
  AdifRecord r;
  r.emplace_back("CALL", safe(q.call));
  r.emplace_back("GRIDSQUARE", safe(q.grid));
  r.emplace_back("MODE", safe(q.mode));
  // A frequency of 0 or less counts as unknown and leaves the field out.
  if (q.frequency_hz > 0) r.emplace_back("FREQ", frequency_mhz_text(q.frequency_hz));
  add_time(r, "QSO_DATE", "TIME_ON", q.time_on);
  add_time(r, "QSO_DATE_OFF", "TIME_OFF", q.time_off);
  r.emplace_back("RST_SENT", safe(q.report_sent));
  r.emplace_back("RST_RCVD", safe(q.report_received));
  r.emplace_back("TX_PWR", safe(q.tx_power));
  // The outcome goes in uncut, since it comes from the fixed texts above; the other texts pass
  // through safe().
  r.emplace_back("APP_KESTREL_OUTCOME", outcome);
  r.emplace_back("APP_KESTREL_CALL", safe(call));
  r.emplace_back("APP_KESTREL_BAND", safe(band));
  r.emplace_back("APP_KESTREL_TIME", safe(time));
  return r;
}

// Reads only the fields that describe the QSO as received; what the LOG file was to hold is left
// to the callers.
ReceivedQso qso_of(const AdifRecord& r) {
  ReceivedQso q;
  q.call = adif_value(r, "CALL");
  q.grid = adif_value(r, "GRIDSQUARE");
  q.mode = adif_value(r, "MODE");
  q.frequency_hz = frequency_hz_of(adif_value(r, "FREQ"));
  q.time_on = adif_date_time(adif_value(r, "QSO_DATE"), adif_value(r, "TIME_ON"));
  q.time_off = adif_date_time(adif_value(r, "QSO_DATE_OFF"), adif_value(r, "TIME_OFF"));
  q.report_sent = adif_value(r, "RST_SENT");
  q.report_received = adif_value(r, "RST_RCVD");
  q.tx_power = adif_value(r, "TX_PWR");
  return q;
}

// An outcome that leaves the QSO to be logged later.
bool keeps_it(DigitalOutcome outcome) {
  return outcome == DigitalOutcome::kNotSaved || outcome == DigitalOutcome::kAfterLogging;
}

}  // namespace

// Sets the outcome to received and blanks the LOG fields, whatever record the QSO was read from. A
// "logged" record with its call, band and time thus gives the same key as the received record
// before it.
std::string received_record_key(const ReceivedQso& q) {
  return journal_record_text({q, DigitalOutcome::kReceived, "", "", ""});
}

std::string journal_record_text(const JournalEntry& e) {
  return adif_record_text(
      record_of(e.qso, outcome_text(e.outcome), e.log_call, e.log_band, e.log_time));
}

std::string intent_record_text(const LogIntent& intent) {
  // A journal name decides the kind of intent: with one set, the record number and LOG fields are
  // not written.
  if (!intent.journal.empty()) {
    AdifRecord r = record_of(intent.qso, kHandOverText, "", "", "");
    r.emplace_back("APP_KESTREL_JOURNAL", safe(intent.journal));
    return adif_record_text(r);
  }
  AdifRecord r =
      record_of(intent.qso, kIntentText, intent.log_call, intent.log_band, intent.log_time);
  r.emplace_back("APP_KESTREL_RECORD", std::to_string(intent.record));
  return adif_record_text(r);
}

// The reverse of intent_record_text. A hand-over without a journal name, or a LOG intent without a
// usable record number, is no intent at all.
std::optional<LogIntent> intent_of(const AdifRecord& r) {
  if (adif_value(r, "APP_KESTREL_OUTCOME") == kHandOverText) {
    const std::string journal = adif_value(r, "APP_KESTREL_JOURNAL");
    if (journal.empty()) return std::nullopt;
    return LogIntent{qso_of(r), 0, "", "", "", journal};
  }
  const std::string record = adif_value(r, "APP_KESTREL_RECORD");
  // At most six digits, so the number is 999999 at the highest and std::stoi can neither overflow
  // nor throw.
  if (adif_value(r, "APP_KESTREL_OUTCOME") != kIntentText || record.empty() ||
      !all_digits(record) || record.size() > 6)
    return std::nullopt;
  return LogIntent{qso_of(r),
                   std::stoi(record),
                   adif_value(r, "APP_KESTREL_CALL"),
                   adif_value(r, "APP_KESTREL_BAND"),
                   adif_value(r, "APP_KESTREL_TIME"),
                   ""};
}

std::vector<LogIntent> read_intents(std::string_view bytes) {
  std::vector<LogIntent> intents;
  for (const AdifRecord& r : read_adif(bytes, kMostJournalRecords)) {
    if (std::optional<LogIntent> intent = intent_of(r)) intents.push_back(std::move(*intent));
  }
  return intents;
}

bool same_received_qso(const ReceivedQso& a, const ReceivedQso& b) {
  return received_record_key(a) == received_record_key(b);
}

namespace {

// After the header when the file is new, in one synced write.
bool append_records(const std::string& path, const std::string& records) {
  // A size of zero or below counts as a new file. Header and first records then go out in the same
  // write.
  const std::string header = con::file_size(path) <= 0 ? journal_header_text() : "";
  return con::append_synced(path, header + records);
}

}  // namespace

// The result tells only whether the records were written; a settled-up-to point that could not be
// added does not turn it false. With no entries the file is not touched.
bool append_to_journal(const std::string& path, const std::vector<JournalEntry>& entries) {
  if (entries.empty()) return true;
  std::string bytes;
  for (const JournalEntry& entry : entries) bytes += journal_record_text(entry);
  // Measured before the append, to see whether it passes a multiple of kSettledPointEvery (32768).
  // From 32000 to 33000 bytes the quotient goes from 0 to 1 and a point is due; from 33000 to
  // 34000 it stays 1 and none is.
  const long long before = std::max(0LL, con::file_size(path));
  if (!append_records(path, bytes)) return false;
  // Now and then a settled-up-to point, so that a start reads only the
  // journal's last part; the records are on disk whether it is written or not.
  if (before / kSettledPointEvery != con::file_size(path) / kSettledPointEvery)
    append_settled_point(path);
  return true;
}

bool append_intent(const std::string& path, const LogIntent& intent) {
  return append_records(path, intent_record_text(intent));
}

// The journal name must not be empty, or intent_record_text would write LOG intents for record 0
// instead. With no QSOs there is nothing to write and the call succeeds.
bool append_hand_over(const std::string& path, const std::vector<ReceivedQso>& qsos,
                      const std::string& journal) {
  std::string bytes;
  for (const ReceivedQso& q : qsos) bytes += intent_record_text({q, 0, "", "", "", journal});
  return bytes.empty() || append_records(path, bytes);
}

std::optional<JournalEntry> journal_entry_of(const AdifRecord& r) {
  const std::optional<DigitalOutcome> outcome =
      outcome_of_text(adif_value(r, "APP_KESTREL_OUTCOME"));
  if (!outcome) return std::nullopt;
  JournalEntry e;
  e.outcome = *outcome;
  e.qso = qso_of(r);
  e.log_call = adif_value(r, "APP_KESTREL_CALL");
  e.log_band = adif_value(r, "APP_KESTREL_BAND");
  e.log_time = adif_value(r, "APP_KESTREL_TIME");
  return e;
}

std::vector<JournalEntry> read_journal(std::string_view bytes) {
  std::vector<JournalEntry> entries;
  for (const AdifRecord& r : read_adif(bytes, kMostJournalRecords)) {
    if (std::optional<JournalEntry> e = journal_entry_of(r)) entries.push_back(std::move(*e));
  }
  return entries;
}

// Every outcome but received settles here, even "not saved"; qsos_still_to_log is the one that
// keeps such QSOs. If the same QSO is received at 0 and 1 and logged at 2, the outcome settles 0
// and leaves 1. An outcome with no open received record before it is ignored.
std::vector<ReceivedQso> unsettled_qsos(const std::vector<JournalEntry>& entries) {
  std::map<std::string, std::deque<size_t>> open;
  std::vector<bool> settled(entries.size(), false);
  for (size_t i = 0; i < entries.size(); ++i) {
    std::deque<size_t>& same = open[received_record_key(entries[i].qso)];
    if (entries[i].outcome == DigitalOutcome::kReceived) {
      same.push_back(i);
    } else if (!same.empty()) {
      settled[same.front()] = true;
      same.pop_front();
    }
  }
  // A second pass over the entries, because the map is sorted by key and would lose the arrival
  // order.
  std::vector<ReceivedQso> unsettled;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].outcome == DigitalOutcome::kReceived && !settled[i])
      unsettled.push_back(entries[i].qso);
  }
  return unsettled;
}

// Received at 0, not saved at 1, logged at 2: the first outcome moves id 0 from open to kept and
// leaves it in to_log_; the second finds nothing open, takes 0 from kept and erases it.
void JournalSettling::take(const JournalEntry& entry, long long id) {
  const std::string key = received_record_key(entry.qso);
  if (entry.outcome == DigitalOutcome::kReceived) {
    by_qso_[key].open.push_back(id);
    to_log_[id] = entry.qso;
    return;
  }
  const auto found = by_qso_.find(key);
  if (found == by_qso_.end()) return;
  Waiting& w = found->second;
  // One of the two queues has an id in it, because a QSO leaves by_qso_ as soon as both are empty.
  // front() depends on that.
  std::deque<long long>& from = w.open.empty() ? w.kept : w.open;
  const long long received = from.front();
  from.pop_front();
  if (keeps_it(entry.outcome)) {
    // Goes to the back, so kept ids 0 and 1 become 1 and 0 after another failed try. The order of
    // taking can thus differ from the order of ids.
    w.kept.push_back(received);
  } else {
    to_log_.erase(received);
  }
  if (w.open.empty() && w.kept.empty()) by_qso_.erase(found);
}

// Ids are added at the back of their queue, so the caller must pass them in the order
// in_taking_order gave, or later outcomes would settle other records than before.
void JournalSettling::still_to_log(const ReceivedQso& qso, long long id, bool kept) {
  Waiting& w = by_qso_[received_record_key(qso)];
  (kept ? w.kept : w.open).push_back(id);
  to_log_[id] = qso;
}

// Grouped by QSO, the open ids before the kept ones. Only the order within one QSO matters, since
// an outcome never takes an id of another.
std::vector<std::pair<long long, bool>> JournalSettling::in_taking_order() const {
  std::vector<std::pair<long long, bool>> ids;
  for (const auto& [key, w] : by_qso_) {
    for (long long id : w.open) ids.emplace_back(id, false);
    for (long long id : w.kept) ids.emplace_back(id, true);
  }
  return ids;
}

// The index serves as the id, and to_log() is sorted by id, which gives arrival order.
std::vector<ReceivedQso> qsos_still_to_log(const std::vector<JournalEntry>& entries) {
  JournalSettling settling;
  for (size_t i = 0; i < entries.size(); ++i) settling.take(entries[i], static_cast<long long>(i));
  std::vector<ReceivedQso> qsos;
  for (const auto& [id, qso] : settling.to_log()) qsos.push_back(qso);
  return qsos;
}

}  // namespace kestrel
