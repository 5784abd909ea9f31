// Digital QSOs from WSJT-X through the same checks and the same save as a
// typed QSO. Nothing from a datagram reaches a file or the screen before it
// has passed the checks typed input passes.
#include "logging/digital_qsos.h"

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "console.h"
#include "data/call_signs.h"
#include "digital/band_plan.h"
#include "digital/heard_station.h"
#include "digital/journal.h"
#include "digital/journal_start.h"
#include "logging/band_activity.h"
#include "logging/logging_steps.h"
#include "records.h"

namespace kestrel {
namespace {

using con::End;

constexpr size_t kRemembered = 2048;  // QSOs remembered to know a resend
constexpr size_t kShownCall = 13;
constexpr size_t kShownMode = 8;
constexpr double kListenRetrySeconds = 4;  // a busy port tried again this often
constexpr double kSaveRetrySeconds = 30;   // a QSO the disk refused, while nothing else is saved

std::string shown(const std::string& text, size_t longest) {
  std::string out;
  for (char ch : text) {
    if (out.size() == longest) break;
    if (ch >= 32 && ch < 127 && ch != '"') out += ch;
  }
  return out;
}

// A call sign as the prompt would take it, a rover's "/R" in the logger's
// own rover form: the rule a decode's call is judged by too.
std::string logged_call_of(const ReceivedQso& q) {
  return call_as_logged(q.call, logged_grid_of(q));
}

std::string mhz_shown(uint64_t hz) {
  const std::string text = frequency_mhz_text(hz);
  return text.substr(0, text.size() - 3) + " MHz";
}

Redraw refuse(Run& run, JournalEntry& entry, DigitalOutcome outcome, const std::string& why) {
  entry.outcome = outcome;
  run.digital.report.push_back(kNotLogged + why);
  con::error_beep(run.console);
  return Redraw::kUsual;
}

// The checks and the save of one QSO; the report says what became of it.
Redraw log_one(Run& run, JournalEntry& entry) {
  DigitalState& d = run.digital;
  const ReceivedQso& q = entry.qso;
  const std::string grid = logged_grid_of(q);
  const std::string call = logged_call_of(q);
  const int b = band_index_of_frequency(q.frequency_hz);
  d.report.push_back((kDigitalQsoLine + shown(q.call, kShownCall) + "  " +
                      mhz_shown(q.frequency_hz) + " " + shown(q.mode, kShownMode))
                         .substr(0, static_cast<size_t>(kLoggingLayout.message_width)));
  if (call.empty()) return refuse(run, entry, DigitalOutcome::kRefusedCall, "not a call sign");
  if (b == 0 || !band_in_contest(run, b))
    return refuse(run, entry, DigitalOutcome::kRefusedBand, "not a band of this contest");
  if (!is_grid(grid)) return refuse(run, entry, DigitalOutcome::kRefusedGrid, "no grid");
  if (log_is_full(run.log)) return refuse(run, entry, DigitalOutcome::kLogFull, "the log is full");
  const std::string band = band_text_of(run.log, b);
  const WorkedBefore found = worked_before(run.log, call, band);
  for (int r : found.records) d.report.push_back("Worked on " + run.log.records[r].band + " MHz");
  entry.log_call = call;
  entry.log_band = band;
  const int duplicate =
      found.duplicate != 0 ? found.duplicate : same_rover_record(run.log, call, grid, band);
  if (duplicate != 0) {
    entry.outcome = DigitalOutcome::kDuplicate;
    d.report.push_back("Duplicate Call for " + band + " MHz at " +
                       time_of(run.log.records[duplicate]));
    con::error_beep(run.console);
    return Redraw::kUsual;
  }
  entry.log_time = clock_hhmm(run.console);
  const int before = run.log.next_record;
  // Before the append: at a start after a stop only this record can be
  // the QSO's own.
  const std::string journal = journal_file_name(run.settings.base_name);
  if (!append_intent(journal, {q, before, call, band, entry.log_time, ""}))
    d.report.push_back("Disk error: " + journal + " not written");
  // Its frequency and mode are WSJT-X's, in the journal of digital QSOs.
  const Redraw redraw = save_qso(run, {call, grid, entry.log_time, b, 0, "", true, q.mode});
  if (run.log.next_record == before) {
    entry.outcome = DigitalOutcome::kNotSaved;
    d.report.push_back(kNotLogged + std::string("the LOG file could not be written"));
    return redraw;
  }
  entry.outcome = DigitalOutcome::kLogged;
  d.report.push_back("Logged " + call + " " + grid + " on " + band + " MHz at " + entry.log_time);
  return redraw;
}

std::string journal_in_use(const Run& run) {
  return journal_file_name(run.settings.base_name);
}

// One synced append of records; a failure is told at the prompt while
// logging goes on.
bool write_journal(Run& run, const std::string& name, const std::vector<JournalEntry>& entries) {
  if (append_to_journal(name, entries)) return true;
  if (!run.digital.logging_ended) {
    run.digital.report.push_back("Disk error: " + name + " not written");
    con::error_beep(run.console);
  }
  return false;
}

// The outcomes of QSOs that arrived in the journals named beside them go to
// the journal in use, and also to a QSO's arrival journal when that is
// another log's (a rover moved on before the QSO was logged), so that it
// does not stay unsettled there.
void journal_outcomes(Run& run, const std::vector<std::pair<std::string, JournalEntry>>& outcomes) {
  const std::string name = journal_in_use(run);
  std::map<std::string, std::vector<JournalEntry>> by_journal;
  for (const auto& [arrival, entry] : outcomes) {
    by_journal[name].push_back(entry);
    if (!arrival.empty() && arrival != name) by_journal[arrival].push_back(entry);
  }
  for (const auto& [journal, entries] : by_journal) write_journal(run, journal, entries);
}

// Known from now on, so that a resend of it is not taken again.
void remember(DigitalState& d, const ReceivedQso& qso) {
  d.seen.push_back(qso);
  if (d.seen.size() > kRemembered) d.seen.pop_front();
}

bool seen_before(const DigitalState& d, const ReceivedQso& qso) {
  for (const ReceivedQso& earlier : d.seen) {
    if (same_qso(earlier, qso)) return true;
  }
  return false;
}

// A QSO received before the logger stopped that is in the LOG file
// already: its intent names the record, and the record holds what the
// intent says. The entry then tells it as logged.
bool logged_before_the_stop(const Run& run, const std::vector<LogIntent>& intents,
                            JournalEntry& entry) {
  for (auto it = intents.rbegin(); it != intents.rend(); ++it) {
    if (!it->journal.empty() || !same_received_qso(it->qso, entry.qso)) continue;
    const int r = it->record;
    if (r < kFirstQsoRecord || r > last_qso_record(run.log)) return false;
    const QsoRecord& q = run.log.records[r];
    if (q.call != it->log_call || q.band != it->log_band || time_of(q) != it->log_time)
      return false;
    entry = {entry.qso, DigitalOutcome::kLogged, q.call, q.band, time_of(q)};
    return true;
  }
  return false;
}

void set_notice(DigitalState& d, const std::string& notice) {
  d.notice_changed = d.notice_changed || notice != d.notice;
  d.notice = notice;
}

void try_listening(Run& run) {
  DigitalState& d = run.digital;
  const std::string reason =
      con::listen_datagrams(run.console, d.options.address, d.options.port, d.options.interface);
  d.listening = reason.empty();
  if (d.listening) {
    set_notice(d, "");
    d.dropped_told = 0;
    return;
  }
  set_notice(d, "Digital QSOs are not being received: " + d.options.address + ":" +
                    std::to_string(d.options.port) + ": " + reason);
  d.next_listen_try = digital_clock(run) + kListenRetrySeconds;
}

// From every key poll: a busy port is tried again now and then, and
// datagrams the program was too busy to take are told on row 24.
void keep_listening(Run& run) {
  DigitalState& d = run.digital;
  if (d.listening) {
    const unsigned long long dropped = con::datagrams_dropped(run.console);
    if (dropped == d.dropped_told) return;
    d.dropped_told = dropped;
    set_notice(d,
               "Datagrams from WSJT-X lost while the logger was busy: " + std::to_string(dropped));
    return;
  }
  if (!d.options.listen || digital_clock(run) < d.next_listen_try) return;
  try_listening(run);
}

// For each QSO still to log in the journal `name`: whether its last intent
// hands it on to a journal that has taken it, so that it is that journal's
// now (a stop or a refused write came before this journal could say so).
std::vector<bool> handed_on_already(const JournalStart& journal, const std::string& name) {
  const std::vector<ReceivedQso>& qsos = journal.still_to_log;
  std::map<std::string, std::vector<size_t>> by_target;
  for (size_t i = 0; i < qsos.size(); ++i) {
    for (auto it = journal.intents.rbegin(); it != journal.intents.rend(); ++it) {
      if (!same_received_qso(it->qso, qsos[i])) continue;
      if (!it->journal.empty()) by_target[it->journal].push_back(i);
      break;
    }
  }
  std::vector<bool> held(qsos.size(), false);
  for (const auto& [target, indices] : by_target) {
    std::vector<ReceivedQso> asked;
    for (size_t i : indices) asked.push_back(qsos[i]);
    const std::vector<bool> found = journal_has_taken(target, asked, name);
    for (size_t k = 0; k < indices.size(); ++k) held[indices[k]] = found[k];
  }
  return held;
}

std::vector<JournalEntry> handed_on_entries(const std::vector<ReceivedQso>& qsos) {
  std::vector<JournalEntry> entries;
  for (const ReceivedQso& q : qsos) entries.push_back({q, DigitalOutcome::kHandedOn, "", "", ""});
  return entries;
}

// QSOs of `source` go into `target` as if received there, and are settled
// in `source`. First `source` names `target` as where they go, then
// `target` takes them, then `source` settles them: after a stop or a refused
// write at any step each is still to log in exactly one of the two (a
// start reading `source` asks `target`). True once `target` holds them.
bool hand_over(Run& run, const std::string& source, const std::vector<ReceivedQso>& qsos,
               const std::string& target) {
  if (!append_hand_over(source, qsos, target)) {
    if (!run.digital.logging_ended) {
      run.digital.report.push_back("Disk error: " + source + " not written");
      con::error_beep(run.console);
    }
    return false;
  }
  const std::vector<bool> known = journal_has_taken(target, qsos, source);
  std::vector<JournalEntry> received;
  for (size_t i = 0; i < qsos.size(); ++i) {
    if (!known[i]) received.push_back({qsos[i], DigitalOutcome::kReceived, "", "", ""});
  }
  if (!write_journal(run, target, received)) return false;
  write_journal(run, source, handed_on_entries(qsos));
  return true;
}

// QSOs that arrived before a log was chosen go into its journal, as if
// received there, and are settled in the start-up journal; those an
// earlier hand-over already put into a log's journal are only settled.
void hand_over_startup_qsos(Run& run) {
  const std::optional<JournalStart> startup = read_journal_start(kStartupJournal);
  if (!startup || startup->still_to_log.empty()) return;
  const std::vector<bool> held = handed_on_already(*startup, kStartupJournal);
  std::vector<ReceivedQso> settled, to_hand_over;
  for (size_t i = 0; i < held.size(); ++i)
    (held[i] ? settled : to_hand_over).push_back(startup->still_to_log[i]);
  write_journal(run, kStartupJournal, handed_on_entries(settled));
  if (!to_hand_over.empty()) hand_over(run, kStartupJournal, to_hand_over, journal_in_use(run));
}

// On a rover's move: the QSOs waiting in the journal of the grid left go
// on to the new grid's, where they are logged; a QSO logged in one log is
// then still to log in no other log's journal.
void hand_over_waiting_qsos(Run& run) {
  DigitalState& d = run.digital;
  const std::string name = journal_in_use(run);
  std::map<std::string, std::vector<ReceivedQso>> by_journal;
  for (const auto* queue : {&d.waiting, &d.not_saved}) {
    for (const WaitingQso& w : *queue) {
      if (!w.journal.empty() && w.journal != name) by_journal[w.journal].push_back(w.qso);
    }
  }
  for (const auto& [left, qsos] : by_journal) {
    if (!hand_over(run, left, qsos, name)) continue;
    // The new grid's journal has them to log from now on.
    const std::string& handed_from = left;
    for (auto* queue : {&d.waiting, &d.not_saved}) {
      std::erase_if(*queue,
                    [&handed_from](const WaitingQso& w) { return w.journal == handed_from; });
    }
  }
}

// QSOs the disk refused go back to the head of the queue once the LOG file
// has taken a QSO since, or after a while.
void retry_not_saved(Run& run) {
  DigitalState& d = run.digital;
  if (d.not_saved.empty()) return;
  if (run.log.next_record == d.next_record_at_failure && digital_clock(run) < d.next_save_try)
    return;
  d.waiting.insert(d.waiting.begin(), d.not_saved.begin(), d.not_saved.end());
  d.not_saved.clear();
}

}  // namespace

void start_listening(Run& run) {
  DigitalState& d = run.digital;
  d.started = true;
  run.console.datagrams_arrived = [&run](const std::vector<con::Datagram>& datagrams) {
    take_datagrams(run, datagrams);
    take_band_activity(run, datagrams);
    keep_listening(run);
  };
  if (d.options.listen) try_listening(run);
}

void begin_digital_logging(Run& run) {
  DigitalState& d = run.digital;
  d.log_chosen = true;
  hand_over_startup_qsos(run);
  const bool real_time = run.settings.logging_mode == LoggingMode::kRealTime;
  if (!real_time && d.started) {
    // Entry after the contest takes no QSOs from WSJT-X.
    con::stop_listening(run.console);
    d.listening = false;
    d.options.listen = false;
    set_notice(d, "");
  }
  take_unsettled_qsos(run);
  if (real_time && !d.started) start_listening(run);
}

void take_datagrams(Run& run, const std::vector<con::Datagram>& datagrams) {
  DigitalState& d = run.digital;
  std::vector<ReceivedQso> fresh;
  for (const con::Datagram& datagram : datagrams) {
    const std::optional<WsjtxMessage> message = decode_wsjtx(datagram.bytes);
    if (!message) continue;
    const std::optional<ReceivedQso> qso = received_qso_of(*message);
    if (!qso || seen_before(d, *qso)) continue;
    remember(d, *qso);
    fresh.push_back(*qso);
  }
  if (fresh.empty()) return;
  // Each QSO is on disk before anything else happens to it: a logger
  // stopped now finds it at its next start.
  std::vector<JournalEntry> records;
  if (!d.log_chosen) {
    for (const ReceivedQso& qso : fresh)
      records.push_back({qso, DigitalOutcome::kReceived, "", "", ""});
    write_journal(run, kStartupJournal, records);
    return;
  }
  std::vector<ReceivedQso> to_wait;
  for (const ReceivedQso& qso : fresh) {
    records.push_back({qso, DigitalOutcome::kReceived, "", "", ""});
    if (d.logging_ended) {
      records.push_back({qso, DigitalOutcome::kAfterLogging, "", "", ""});
      ++d.after_logging;
    } else if (d.waiting.size() + to_wait.size() >= static_cast<size_t>(kQsoRecordCount)) {
      // More than the log could ever hold: refused as by a full log.
      records.push_back({qso, DigitalOutcome::kLogFull, "", "", ""});
    } else {
      to_wait.push_back(qso);
    }
  }
  const std::string name = journal_in_use(run);
  const bool written = write_journal(run, name, records);
  for (const ReceivedQso& qso : to_wait) d.waiting.push_back({qso, written ? name : ""});
}

void take_unsettled_qsos(Run& run) {
  DigitalState& d = run.digital;
  hand_over_waiting_qsos(run);
  const std::string name = journal_in_use(run);
  const std::optional<JournalStart> journal = read_journal_start(name);
  if (!journal) return;
  // The latest received, at most as many as are remembered, in one pass: one
  // remembered twice only takes a place.
  for (const ReceivedQso& qso : journal->received) remember(d, qso);
  const std::vector<bool> held = handed_on_already(*journal, name);
  std::vector<ReceivedQso> unsettled, settled;
  for (size_t i = 0; i < held.size(); ++i)
    (held[i] ? settled : unsettled).push_back(journal->still_to_log[i]);
  write_journal(run, name, handed_on_entries(settled));
  if (unsettled.empty()) return;
  if (run.settings.logging_mode != LoggingMode::kRealTime) {
    // They wait in the journal for the next logging in real time.
    set_notice(d, "Digital QSOs received but not logged: " + std::to_string(unsettled.size()) +
                      ", kept in " + name);
    return;
  }
  std::vector<std::pair<std::string, JournalEntry>> found;
  for (const ReceivedQso& qso : unsettled) {
    JournalEntry entry{qso, DigitalOutcome::kLogged, "", "", ""};
    if (logged_before_the_stop(run, journal->intents, entry)) {
      found.emplace_back("", entry);
    } else {
      d.waiting.push_back({qso, name});
    }
  }
  journal_outcomes(run, found);
}

bool digital_qsos_to_log(Run& run) {
  retry_not_saved(run);
  return !run.digital.waiting.empty();
}

Redraw log_waiting_digital_qsos(Run& run) {
  DigitalState& d = run.digital;
  LoggingState& l = run.logging;
  if (!d.entry_kept) {
    d.entry_kept = true;
    d.kept_entry = l.entry;
    d.kept_typing = l.typing;
  }
  Redraw redraw = Redraw::kUsual;
  // Each QSO's LOG record is synced as it is saved; the outcomes follow in
  // one append (a logger stopped in between finds the records at its next
  // start and journals them then).
  std::vector<std::pair<std::string, JournalEntry>> outcomes;
  while (!d.waiting.empty()) {
    JournalEntry entry{d.waiting.front().qso, DigitalOutcome::kLogged, "", "", ""};
    const std::string arrival = d.waiting.front().journal;
    d.waiting.pop_front();
    l.panel.count_entry();  // one entry, as a typed QSO is
    if (log_one(run, entry) == Redraw::kWholeScreen) redraw = Redraw::kWholeScreen;
    outcomes.emplace_back(arrival, entry);
    if (entry.outcome == DigitalOutcome::kNotSaved) {
      d.not_saved.push_back({entry.qso, arrival});
      d.next_record_at_failure = run.log.next_record;
      d.next_save_try = digital_clock(run) + kSaveRetrySeconds;
    }
  }
  journal_outcomes(run, outcomes);
  return redraw;
}

void end_digital_logging(Run& run) {
  DigitalState& d = run.digital;
  d.logging_ended = true;
  std::vector<std::pair<std::string, JournalEntry>> late;
  d.waiting.insert(d.waiting.end(), d.not_saved.begin(), d.not_saved.end());
  d.not_saved.clear();
  for (const WaitingQso& w : d.waiting) {
    late.emplace_back(w.journal, JournalEntry{w.qso, DigitalOutcome::kAfterLogging, "", "", ""});
    ++d.after_logging;
  }
  d.waiting.clear();
  journal_outcomes(run, late);
}

}  // namespace kestrel
