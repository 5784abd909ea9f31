// The journal of digital QSOs beside the LOG file (BASENAME.DIG): for every
// QSO received from WSJT-X an ADIF record written the moment it arrives,
// and a second one with what became of it. A received record without its
// outcome is a QSO the logger stopped before it could log. The LOG file
// stays as it always was; the journal only adds what it cannot hold (mode,
// frequency, reports, the sender's times).
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/log_names.h"
#include "digital/adif.h"
#include "digital/received_qso.h"

namespace kestrel {

enum class DigitalOutcome {
  kReceived,  // arrived; its outcome follows in a record of its own
  kLogged,
  kDuplicate,
  kRefusedBand,  // a frequency outside the contest's bands
  kRefusedGrid,  // no grid, or not a grid
  kRefusedCall,  // not a call sign the prompt would take
  kLogFull,
  kNotSaved,      // the LOG file could not be written: to be tried again
  kAfterLogging,  // arrived after logging had ended: kept for the next real-time logging
  kHandedOn,      // arrived before a log was chosen: now in the journal of that log
};

struct JournalEntry {
  ReceivedQso qso;
  DigitalOutcome outcome = DigitalOutcome::kLogged;
  // As the LOG file holds it, when logged: call sign (a rover in the
  // logger's form), band text and hhmm.
  std::string log_call;
  std::string log_band;
  std::string log_time;
};

// Where QSOs that arrive before a log is chosen are kept: a stem longer
// than any base name, so never the journal of a log.
constexpr const char* kStartupJournal = "BEFORE-LOG.DIG";

// Written and synced just before a digital QSO's LOG append: the QSO
// and the LOG record that will be its own. At a start after a stop, only
// that record, holding what the intent says, makes the QSO one the LOG file
// already holds.
struct LogIntent {
  ReceivedQso qso;
  int record = 0;  // its index in the QSO table
  std::string log_call;
  std::string log_band;
  std::string log_time;
  // Set instead when the QSO is being handed on to another journal (a
  // start-up QSO to its log's, a waiting QSO to a rover's new grid's):
  // once that journal holds it as received, it is that journal's alone.
  std::string journal = "";
};
std::string intent_record_text(const LogIntent& intent);
bool append_intent(const std::string& path, const LogIntent& intent);
// The hand-over intents of the QSOs to `journal`, in one synced write.
bool append_hand_over(const std::string& path, const std::vector<ReceivedQso>& qsos,
                      const std::string& journal);
// The intent of one record; nothing for any other record.
std::optional<LogIntent> intent_of(const AdifRecord& record);
// The intents of a journal's bytes (read_journal passes them over).
std::vector<LogIntent> read_intents(std::string_view bytes);
// The record of a QSO as received, the same in all of its records: the
// key that pairs them.
std::string received_record_key(const ReceivedQso& qso);
// True when the two are the same QSO as received: the key of its records.
bool same_received_qso(const ReceivedQso& a, const ReceivedQso& b);

// "logged", "duplicate", ... as the journal writes them.
std::string outcome_text(DigitalOutcome outcome);
std::optional<DigitalOutcome> outcome_of_text(std::string_view text);

// The bytes of one record. Every text is cut to printable characters
// without quotes or angle brackets, so nothing a datagram carried can bend
// the file.
std::string journal_record_text(const JournalEntry& entry);
// The journal's first bytes: a header that names the file.
std::string journal_header_text();
// Appends the records in one write (after the header when the file is
// new) and syncs them.
bool append_to_journal(const std::string& path, const std::vector<JournalEntry>& entries);

// The entry of one record; nothing for a record without a known outcome.
std::optional<JournalEntry> journal_entry_of(const AdifRecord& record);
// The entries of a journal's bytes, as far as they can be read; records
// without a known outcome are passed over.
std::vector<JournalEntry> read_journal(std::string_view bytes);

// What a journal's records settle, taken one record at a time: for each
// QSO its received records not yet settled ("open") and those an outcome
// kept to be tried again, a later outcome of the QSO taking an open one
// first. Each record has an id that grows with its place in the journal
// (its index, or its offset in the file).
class JournalSettling {
 public:
  void take(const JournalEntry& entry, long long id);
  // A received record known to be still to log (from a settled-up-to
  // point), open or kept, as if taken in this order.
  void still_to_log(const ReceivedQso& qso, long long id, bool kept);
  // The QSOs still to log, in arrival order, with their ids.
  const std::map<long long, ReceivedQso>& to_log() const { return to_log_; }
  // The ids of the QSOs still to log, each with whether an outcome kept
  // it, in the order that a later outcome takes them.
  std::vector<std::pair<long long, bool>> in_taking_order() const;

 private:
  struct Waiting {
    std::deque<long long> open, kept;
  };
  std::map<std::string, Waiting> by_qso_;  // by the QSO's received record
  std::map<long long, ReceivedQso> to_log_;
};

// The QSOs received that no outcome followed, in arrival order: each
// outcome settles the earliest unsettled received record of its QSO.
std::vector<ReceivedQso> unsettled_qsos(const std::vector<JournalEntry>& entries);
// The QSOs the next real-time logging is to log, in arrival order: the
// unsettled ones, and those whose last outcome left them to be tried again
// (not saved, after logging ended).
std::vector<ReceivedQso> qsos_still_to_log(const std::vector<JournalEntry>& entries);

}  // namespace kestrel
