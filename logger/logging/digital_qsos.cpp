// Digital QSOs from WSJT-X through the same checks and the same save as a
// typed QSO. Nothing from a datagram reaches a file or the screen before it
// has passed the checks typed input passes.
#include "logging/digital_qsos.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "colours.h"
#include "console.h"
#include "digital/band_plan.h"
#include "digital/journal.h"
#include "logging/band_activity.h"
#include "logging/logging_steps.h"
#include "records.h"

namespace kestrel {
namespace {

using con::End;

constexpr int kNoticeRow = 24;  // below everything the logging screen shows
constexpr int kLastMessageRow = 22;
constexpr size_t kRemembered = 2048;  // QSOs remembered to know a resend
constexpr size_t kLongestCall = 11;
constexpr size_t kShownCall = 13;
constexpr size_t kShownMode = 8;
constexpr size_t kMessageWidth = 50;  // what erasing the message rows takes away

std::string shown(const std::string& text, size_t longest) {
  std::string out;
  for (char ch : text) {
    if (out.size() == longest) break;
    if (ch >= 32 && ch < 127 && ch != '"') out += ch;
  }
  return out;
}

// A call sign as the prompt would take it: letters, digits and "/", 3 to
// 11 characters, the digit in position 2 or 3. A rover's "/R" becomes the
// logger's own rover form, the call, "/" and the grid.
std::string logged_call_of(const std::string& sent, const std::string& grid) {
  std::string call = con::upper_case(sent);
  if (call.size() > 2 && call.compare(call.size() - 2, 2, "/R") == 0) {
    if (!is_grid(grid)) return "";
    call = call.substr(0, call.size() - 1) + grid;
  }
  if (call.size() < 3 || call.size() > kLongestCall || call_sign_digit(call) == 0) return "";
  for (char ch : call) {
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '/')) return "";
  }
  return call;
}

std::string mhz_shown(uint64_t hz) {
  const std::string text = frequency_mhz_text(hz);
  return text.substr(0, text.size() - 3) + " MHz";
}

Redraw refuse(Run& run, JournalEntry& entry, DigitalOutcome outcome, const std::string& why) {
  entry.outcome = outcome;
  run.digital.report.push_back("Not logged: " + why);
  con::error_beep(run.console);
  return Redraw::kUsual;
}

// The checks and the save of one QSO; the report says what became of it.
Redraw log_one(Run& run, JournalEntry& entry) {
  DigitalState& d = run.digital;
  const ReceivedQso& q = entry.qso;
  const std::string grid = con::upper_case(q.grid.substr(0, 4));
  const std::string call = logged_call_of(q.call, grid);
  const int b = band_index_of_frequency(q.frequency_hz);
  d.report.push_back(("Digital QSO " + shown(q.call, kShownCall) + "  " +
                      mhz_shown(q.frequency_hz) + " " + shown(q.mode, kShownMode))
                         .substr(0, kMessageWidth));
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
  if (found.duplicate != 0) {
    entry.outcome = DigitalOutcome::kDuplicate;
    d.report.push_back("Duplicate Call for " + band + " MHz at " +
                       time_of(run.log.records[found.duplicate]));
    con::error_beep(run.console);
    return Redraw::kUsual;
  }
  entry.log_time = clock_hhmm(run.console);
  const int before = run.log.next_record;
  const Redraw redraw = save_qso(run, {call, grid, entry.log_time, b});
  if (run.log.next_record == before) {
    entry.outcome = DigitalOutcome::kNotSaved;
    d.report.push_back("Not logged: the LOG file could not be written");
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

// The last `count` QSO records of the LOG file that no logged record of the
// journal names: those a logger that stopped had saved and not yet
// journalled.
std::vector<int> records_not_journalled(const Run& run, const std::vector<JournalEntry>& journal,
                                        size_t count) {
  std::vector<int> records;
  const int last = last_qso_record(run.log);
  for (int r = last; r >= kFirstQsoRecord && records.size() < count; --r) {
    const QsoRecord& q = run.log.records[r];
    bool named = false;
    for (const JournalEntry& e : journal) {
      named = named || (e.outcome == DigitalOutcome::kLogged && e.log_call == q.call &&
                        e.log_band == q.band && e.log_time == time_of(q));
    }
    if (!named) records.push_back(r);
  }
  return records;
}

// A QSO received before the logger stopped that is in the LOG file
// already: saved, with its outcome not yet journalled. The entry then
// names the record.
bool logged_before_the_stop(const Run& run, std::vector<int>& candidates, JournalEntry& entry) {
  const std::string call =
      logged_call_of(entry.qso.call, con::upper_case(entry.qso.grid.substr(0, 4)));
  const int b = band_index_of_frequency(entry.qso.frequency_hz);
  if (call.empty() || b == 0) return false;
  const std::string band = band_text_of(run.log, b);
  for (auto it = candidates.begin(); it != candidates.end(); ++it) {
    const QsoRecord& q = run.log.records[*it];
    if (q.call != call || q.band != band) continue;
    entry = {entry.qso, DigitalOutcome::kLogged, call, band, time_of(q)};
    candidates.erase(it);
    return true;
  }
  return false;
}

}  // namespace

void start_listening(Run& run) {
  DigitalState& d = run.digital;
  if (!d.options.listen || run.settings.logging_mode != LoggingMode::kRealTime) return;
  con::Console& c = run.console;
  const std::string reason = con::listen_datagrams(c, d.options.address, d.options.port);
  if (!reason.empty()) {
    d.notice = "Digital QSOs are not being received: " + d.options.address + ":" +
               std::to_string(d.options.port) + ": " + reason;
    return;
  }
  c.datagrams_arrived = [&run](const std::vector<con::Datagram>& datagrams) {
    take_datagrams(run, datagrams);
    take_band_activity(run, datagrams);
  };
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
  const std::string name = journal_in_use(run);
  const std::optional<std::string> bytes = con::read_file(name);
  if (!bytes) return;
  const std::vector<JournalEntry> journal = read_journal(*bytes);
  for (const JournalEntry& e : journal) {
    if (e.outcome == DigitalOutcome::kReceived && !seen_before(d, e.qso)) remember(d, e.qso);
  }
  const std::vector<ReceivedQso> unsettled = unsettled_qsos(journal);
  if (unsettled.empty()) return;
  if (run.settings.logging_mode != LoggingMode::kRealTime) {
    // They wait in the journal for the next logging in real time.
    d.notice = "Digital QSOs received but not logged: " + std::to_string(unsettled.size()) +
               ", kept in " + name;
    return;
  }
  std::vector<int> candidates = records_not_journalled(run, journal, unsettled.size());
  std::vector<std::pair<std::string, JournalEntry>> found;
  for (const ReceivedQso& qso : unsettled) {
    JournalEntry entry{qso, DigitalOutcome::kLogged, "", "", ""};
    if (logged_before_the_stop(run, candidates, entry)) {
      found.emplace_back("", entry);
    } else {
      d.waiting.push_back({qso, name});
    }
  }
  journal_outcomes(run, found);
}

bool digital_qsos_waiting(const Run& run) {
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
    ++l.entry_counter;  // one entry, as a typed QSO is
    if (log_one(run, entry) == Redraw::kWholeScreen) redraw = Redraw::kWholeScreen;
    outcomes.emplace_back(arrival, entry);
  }
  journal_outcomes(run, outcomes);
  return redraw;
}

void show_digital_lines(Run& run) {
  con::Console& c = run.console;
  DigitalState& d = run.digital;
  LoggingState& l = run.logging;
  if (d.entry_kept) {
    l.entry = d.kept_entry;
    l.typing = d.kept_typing;
    d.entry_kept = false;
  }
  if (!d.notice.empty()) {
    // In the colours of the status line, as the logger's other warnings.
    con::colour(c, kTitleLine);
    print_at(c, kNoticeRow, 1, " " + d.notice.substr(0, con::kCols - 3) + " ");
  }
  con::colour(c, con::kNormalText);
  if (d.report.empty()) return;
  // The last lines when they do not all fit.
  const int first_row = l.top_offset + 11;
  const size_t room = static_cast<size_t>(kLastMessageRow - first_row + 1);
  const size_t skip = d.report.size() > room ? d.report.size() - room : 0;
  for (int row = first_row; row <= kLastMessageRow; ++row)
    print_at(c, row, 1, con::spaces(kMessageWidth));
  for (size_t i = skip; i < d.report.size(); ++i)
    print_at(c, first_row + static_cast<int>(i - skip), 1, d.report[i]);
  d.report.clear();
}

void end_digital_logging(Run& run) {
  DigitalState& d = run.digital;
  d.logging_ended = true;
  std::vector<std::pair<std::string, JournalEntry>> late;
  for (const WaitingQso& w : d.waiting) {
    late.emplace_back(w.journal, JournalEntry{w.qso, DigitalOutcome::kAfterLogging, "", "", ""});
    ++d.after_logging;
  }
  d.waiting.clear();
  journal_outcomes(run, late);
}

}  // namespace kestrel
