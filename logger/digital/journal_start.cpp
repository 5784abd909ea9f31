// Settled-up-to points: written when due, found from the file's end, and
// trusted only when they stand where they say and name received records.
#include "digital/journal_start.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "data/log_tables.h"
#include "digital/adif_file.h"
#include "file_parts.h"
#include "records.h"

namespace kestrel {
namespace {

// Neither an outcome in kOutcomes nor an intent text, so journal_entry_of and intent_of both
// return nothing for a point.
constexpr const char* kSettledText = "settled up to";
// Longer than any record the logger writes: a named record must end in it.
constexpr size_t kLongestNamedRecord = 4096;
// A point's list of records stays within one ADIF field.
constexpr size_t kLongestPointList = 60000;
// Bounds the memory spent on recognising resends: past this many, remember() drops the one added
// first.
constexpr size_t kRememberedReceived = 2048;

// Built with adif_field so that the search looks for the very bytes of a point's first field.
std::string point_marker() {
  return adif_field("APP_KESTREL_OUTCOME", kSettledText);
}

// The first record of the bytes at `offset`, when one starts right there.
std::optional<AdifRecord> record_at(const std::string& path, long long offset, size_t most) {
  // The part read must hold the whole record. A record that begins further on in it does not
  // count, hence the test for position 0 below.
  const std::optional<std::string> bytes = con::read_file_part(path, offset, most);
  if (!bytes) return std::nullopt;
  std::optional<AdifRecord> found;
  read_adif_records(*bytes, 0, 1, [&found](AdifRecord&& r, size_t at) {
    if (at == 0) found = std::move(r);
  });
  return found;
}

// A point stands where it says it stands: a hand edit before it moved it.
std::optional<AdifRecord> point_at(const std::string& path, long long offset) {
  // The extra 200 bytes leave room for the point's other fields beside the longest list.
  std::optional<AdifRecord> r = record_at(path, offset, kLongestPointList + 200);
  if (!r || adif_value(*r, "APP_KESTREL_OUTCOME") != kSettledText ||
      adif_value(*r, "APP_KESTREL_AT") != std::to_string(offset))
    return std::nullopt;
  return r;
}

// The last point that stands, searched for from the end a part at a time.
std::optional<std::pair<long long, AdifRecord>> last_point(const std::string& path) {
  // Walks back from the end, so the newest point that holds is found first and a long journal need
  // not be read through. A marker whose record fails point_at is skipped and the search goes on to
  // earlier ones.
  const std::string marker = point_marker();
  long long end = con::file_size(path);
  while (end > 0) {
    const long long from = std::max<long long>(0, end - static_cast<long long>(kAdifPartBytes));
    // Reads on past `end` by one byte less than the marker's length. A marker that starts one byte
    // before `end` just fits, so none is missed where two parts meet.
    const std::optional<std::string> part =
        con::read_file_part(path, from, static_cast<size_t>(end - from) + marker.size() - 1);
    if (!part) return std::nullopt;
    // The stop at position 0 is needed: at - 1 would wrap round to npos, and rfind would start
    // again from the end of the part without ever finishing.
    for (size_t at = part->rfind(marker); at != std::string::npos;
         at = at == 0 ? std::string::npos : part->rfind(marker, at - 1)) {
      if (from + static_cast<long long>(at) >= end) continue;
      if (std::optional<AdifRecord> r = point_at(path, from + static_cast<long long>(at)))
        return std::make_pair(from + static_cast<long long>(at), std::move(*r));
    }
    end = from;
  }
  return std::nullopt;
}

// The journal as far as a start needs it, with each record's offset.
struct Reading {
  // Its ids are file offsets, both for records a point names and for those read after it, so the
  // two sort together in arrival order.
  JournalSettling settling;
  std::vector<std::pair<long long, LogIntent>> intents;
  std::deque<ReceivedQso> received;
};

void remember(Reading& reading, const ReceivedQso& qso) {
  reading.received.push_back(qso);
  if (reading.received.size() > kRememberedReceived) reading.received.pop_front();
}

// Takes the records a point names; false when one is not what it says.
bool take_named_records(const std::string& path, const std::string& list, Reading& reading) {
  // The list holds tokens such as "o900 k120 i1300": a letter for open, kept or intent, then the
  // record's offset. An empty list is valid and means nothing was left to log. On false, `reading`
  // may already hold some of the records, and the caller must discard it.
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(' ', at);
    if (end == std::string::npos) end = list.size();
    const std::string token = list.substr(at, end - at);
    at = end + 1;
    // At most 11 digits follow the letter, so std::stoll cannot overflow.
    if (token.size() < 2 || token.size() > 12 || !all_digits(token.substr(1))) return false;
    const long long offset = std::stoll(token.substr(1));
    const std::optional<AdifRecord> r = record_at(path, offset, kLongestNamedRecord);
    if (!r) return false;
    if (token[0] == 'i') {
      std::optional<LogIntent> intent = intent_of(*r);
      if (!intent) return false;
      reading.intents.emplace_back(offset, std::move(*intent));
      continue;
    }
    const std::optional<JournalEntry> e = journal_entry_of(*r);
    // Only a received record can be still to log. Anything else at that offset, or an unknown
    // letter, makes the whole point fail.
    if ((token[0] != 'o' && token[0] != 'k') || !e || e->outcome != DigitalOutcome::kReceived)
      return false;
    // The list is in taking order, which still_to_log needs to rebuild the queues as they stood.
    reading.settling.still_to_log(e->qso, offset, token[0] == 'k');
    remember(reading, e->qso);
  }
  return true;
}

// Without a point that holds, `from` stays 0 and the whole journal is read. Otherwise reading
// begins at the point's own record, which adds nothing, being neither entry nor intent.
std::optional<Reading> read_for_start(const std::string& path) {
  Reading reading;
  long long from = 0;
  if (std::optional<std::pair<long long, AdifRecord>> point = last_point(path)) {
    if (take_named_records(path, adif_value(point->second, "APP_KESTREL_STILL"), reading)) {
      from = point->first;
    } else {
      // Drops what a failed point had already added; reading from the start would otherwise take
      // those records twice.
      reading = Reading{};
    }
  }
  const bool read =
      read_adif_file(path, from, kMostJournalRecords, [&](AdifRecord&& r, long long at) {
        if (std::optional<JournalEntry> e = journal_entry_of(r)) {
          reading.settling.take(*e, at);
          if (e->outcome == DigitalOutcome::kReceived) remember(reading, e->qso);
        } else if (std::optional<LogIntent> intent = intent_of(r)) {
          reading.intents.emplace_back(at, std::move(*intent));
        }
      });
  if (!read) return std::nullopt;
  // Only the intents of QSOs still to log can matter.
  std::set<std::string> still;
  // Can only be done once all records are taken, since an outcome late in the journal may settle a
  // QSO whose intent came much earlier.
  for (const auto& [id, qso] : reading.settling.to_log()) still.insert(received_record_key(qso));
  std::vector<std::pair<long long, LogIntent>> kept;
  for (auto& [at, intent] : reading.intents) {
    if (still.count(received_record_key(intent.qso)) > 0) kept.emplace_back(at, std::move(intent));
  }
  reading.intents = std::move(kept);
  return reading;
}

}  // namespace

// The settling map is sorted by offset, so its QSOs come out in arrival order.
std::optional<JournalStart> read_journal_start(const std::string& path) {
  std::optional<Reading> reading = read_for_start(path);
  if (!reading) return std::nullopt;
  JournalStart start;
  for (const auto& [id, qso] : reading->settling.to_log()) start.still_to_log.push_back(qso);
  for (auto& [at, intent] : reading->intents) start.intents.push_back(std::move(intent));
  start.received.assign(reading->received.begin(), reading->received.end());
  return start;
}

bool append_settled_point(const std::string& path) {
  // The offset at which the point will stand, written into the point itself. Nothing else may be
  // appended to the journal until the point is written, or point_at would reject it. An empty or
  // missing journal gets no point, so a point never stands where the header belongs.
  const long long at = con::file_size(path);
  if (at <= 0) return false;
  // Starts from the previous point when that holds, so what it still named is carried over into
  // the new one, without reading the journal from its beginning.
  const std::optional<Reading> reading = read_for_start(path);
  if (!reading) return false;
  std::string list;
  for (const auto& [id, kept] : reading->settling.in_taking_order())
    list += (kept ? "k" : "o") + std::to_string(id) + " ";
  // The last intent of each QSO is the one a start goes by.
  std::map<std::string, long long> last;
  for (const auto& [offset, intent] : reading->intents)
    last[received_record_key(intent.qso)] = offset;
  // Sorted by offset again, as `last` is in key order: a start is to get the intents in journal
  // order.
  std::set<long long> intents;
  for (const auto& [key, offset] : last) intents.insert(offset);
  for (long long offset : intents) list += "i" + std::to_string(offset) + " ";
  if (!list.empty()) list.pop_back();
  if (list.size() > kLongestPointList) return false;  // the next point may fit
  AdifRecord point;
  // Must stay the first field: last_point takes the offset of this marker for the offset of the
  // record.
  point.emplace_back("APP_KESTREL_OUTCOME", kSettledText);
  point.emplace_back("APP_KESTREL_AT", std::to_string(at));
  point.emplace_back("APP_KESTREL_STILL", list);
  return con::append_synced(path, adif_record_text(point));
}

// Follows each QSO through the whole journal, the latest records deciding. Received, handed over
// to A and handed on gives false when `from` is A, but true when `from` is B; received once more,
// it is true for A as well.
std::vector<bool> journal_has_taken(const std::string& path, const std::vector<ReceivedQso>& qsos,
                                    const std::string& from) {
  struct Held {
    bool received = false;
    std::string handing_to;  // the journal its latest hand-over names
    bool handed_back = false;
  };
  std::map<std::string, Held> by_qso;
  // Equal QSOs share one Held and so get the same answer. A QSO with no record in the journal
  // stays not received, thus not taken.
  for (const ReceivedQso& q : qsos) by_qso.emplace(received_record_key(q), Held{});
  read_adif_file(path, 0, kMostJournalRecords, [&](AdifRecord&& r, long long) {
    const std::optional<LogIntent> intent = intent_of(r);
    const std::optional<JournalEntry> e = intent ? std::nullopt : journal_entry_of(r);
    if (!intent && !e) return;
    const auto it = by_qso.find(received_record_key(intent ? intent->qso : e->qso));
    if (it == by_qso.end()) return;
    Held& held = it->second;
    if (intent) {
      // Only hand-overs name a journal; an intent to log leaves the last name standing.
      if (!intent->journal.empty()) held.handing_to = intent->journal;
    } else if (e->outcome == DigitalOutcome::kReceived) {
      held.received = true;
      held.handed_back = false;
    } else if (e->outcome == DigitalOutcome::kHandedOn) {
      // The "handed on" outcome does not say where to, so the name comes from the hand-over
      // intent, which has to stand before it in the journal.
      held.handed_back = held.handing_to == from;
    }
  });
  std::vector<bool> taken(qsos.size(), false);
  for (size_t i = 0; i < qsos.size(); ++i) {
    const Held& held = by_qso[received_record_key(qsos[i])];
    taken[i] = held.received && !held.handed_back;
  }
  return taken;
}

// Keeps only the logged entries in memory as the records go by. A readable journal without any
// gives an empty list, which is not the same as nothing.
std::optional<std::vector<JournalEntry>> read_logged_journal(const std::string& path) {
  std::vector<JournalEntry> logged;
  const bool read =
      read_adif_file(path, 0, kMostJournalRecords, [&logged](AdifRecord&& r, long long) {
        std::optional<JournalEntry> e = journal_entry_of(r);
        if (e && e->outcome == DigitalOutcome::kLogged) logged.push_back(std::move(*e));
      });
  if (!read) return std::nullopt;
  return logged;
}

}  // namespace kestrel
