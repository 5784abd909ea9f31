// Writing and reading the journal of digital QSOs.
#include "digital/journal.h"

#include <deque>
#include <map>

#include "digital/adif.h"
#include "records.h"

namespace kestrel {
namespace {

constexpr size_t kLongestText = 40;
constexpr size_t kMostRecords = 100000;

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
};

std::string safe(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (out.size() == kLongestText) break;
    if (ch >= 32 && ch < 127 && ch != '"' && ch != '<' && ch != '>') out += ch;
  }
  return out;
}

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
         adif_field("ADIF_VER", "3.1.4") + adif_field("PROGRAMID", "KESTREL") + "<EOH>\r\n";
}

std::string journal_record_text(const JournalEntry& e) {
  const ReceivedQso& q = e.qso;
  AdifRecord r;
  r.emplace_back("CALL", safe(q.call));
  r.emplace_back("GRIDSQUARE", safe(q.grid));
  r.emplace_back("MODE", safe(q.mode));
  if (q.frequency_hz > 0) r.emplace_back("FREQ", frequency_mhz_text(q.frequency_hz));
  add_time(r, "QSO_DATE", "TIME_ON", q.time_on);
  add_time(r, "QSO_DATE_OFF", "TIME_OFF", q.time_off);
  r.emplace_back("RST_SENT", safe(q.report_sent));
  r.emplace_back("RST_RCVD", safe(q.report_received));
  r.emplace_back("TX_PWR", safe(q.tx_power));
  r.emplace_back("APP_KESTREL_OUTCOME", outcome_text(e.outcome));
  r.emplace_back("APP_KESTREL_CALL", safe(e.log_call));
  r.emplace_back("APP_KESTREL_BAND", safe(e.log_band));
  r.emplace_back("APP_KESTREL_TIME", safe(e.log_time));
  return adif_record_text(r);
}

bool append_to_journal(const std::string& path, const std::vector<JournalEntry>& entries) {
  if (entries.empty()) return true;
  std::string bytes = con::file_size(path) <= 0 ? journal_header_text() : "";
  for (const JournalEntry& entry : entries) bytes += journal_record_text(entry);
  return con::append_synced(path, bytes);
}

std::vector<JournalEntry> read_journal(std::string_view bytes) {
  std::vector<JournalEntry> entries;
  for (const AdifRecord& r : read_adif(bytes, kMostRecords)) {
    const std::optional<DigitalOutcome> outcome =
        outcome_of_text(adif_value(r, "APP_KESTREL_OUTCOME"));
    if (!outcome) continue;
    JournalEntry e;
    e.outcome = *outcome;
    e.qso.call = adif_value(r, "CALL");
    e.qso.grid = adif_value(r, "GRIDSQUARE");
    e.qso.mode = adif_value(r, "MODE");
    e.qso.frequency_hz = frequency_hz_of(adif_value(r, "FREQ"));
    e.qso.time_on = adif_date_time(adif_value(r, "QSO_DATE"), adif_value(r, "TIME_ON"));
    e.qso.time_off = adif_date_time(adif_value(r, "QSO_DATE_OFF"), adif_value(r, "TIME_OFF"));
    e.qso.report_sent = adif_value(r, "RST_SENT");
    e.qso.report_received = adif_value(r, "RST_RCVD");
    e.qso.tx_power = adif_value(r, "TX_PWR");
    e.log_call = adif_value(r, "APP_KESTREL_CALL");
    e.log_band = adif_value(r, "APP_KESTREL_BAND");
    e.log_time = adif_value(r, "APP_KESTREL_TIME");
    entries.push_back(std::move(e));
  }
  return entries;
}

std::vector<ReceivedQso> unsettled_qsos(const std::vector<JournalEntry>& entries) {
  // The record of a QSO as received, the same in both of its records.
  const auto key = [](const JournalEntry& e) {
    return journal_record_text({e.qso, DigitalOutcome::kReceived, "", "", ""});
  };
  std::map<std::string, std::deque<size_t>> open;
  std::vector<bool> settled(entries.size(), false);
  for (size_t i = 0; i < entries.size(); ++i) {
    std::deque<size_t>& same = open[key(entries[i])];
    if (entries[i].outcome == DigitalOutcome::kReceived) {
      same.push_back(i);
    } else if (!same.empty()) {
      settled[same.front()] = true;
      same.pop_front();
    }
  }
  std::vector<ReceivedQso> unsettled;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].outcome == DigitalOutcome::kReceived && !settled[i])
      unsettled.push_back(entries[i].qso);
  }
  return unsettled;
}

}  // namespace kestrel
