// The journal of digital QSOs read without holding it whole: what a start
// needs found from the file's end, through the settled-up-to points the
// journal records of itself now and then, and the journal read a part at a
// time where all of it is wanted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "digital/journal.h"

namespace kestrel {

// What a start of logging needs of a journal.
struct JournalStart {
  // As qsos_still_to_log over the whole journal, in arrival order.
  std::vector<ReceivedQso> still_to_log;
  // The intents that may name one of those QSOs' LOG record, in journal order.
  std::vector<LogIntent> intents;
  // The QSOs of the received records read (those still to log and the
  // latest), oldest first: resends of them are known.
  std::vector<ReceivedQso> received;
};

// Read from the last settled-up-to point on (and the records it names);
// a journal without one, or whose point does not hold (a hand edit before
// it), is read from its start. Nothing when the file cannot be read.
std::optional<JournalStart> read_journal_start(const std::string& path);

// Appends a settled-up-to point: the records before it settle everything
// but the QSOs still to log, which it names by their records' offsets,
// with their intents. Older readers pass the record over.
bool append_settled_point(const std::string& path);
// A point is due when an append of `from` to `to` bytes passes a multiple
// of this: a start then reads about this much at most.
constexpr long long kSettledPointEvery = 32 * 1024;

// For each QSO, whether the journal took it from `from`: it holds a
// received record of it and has not since handed it back to `from` (a
// rover's QSO handed on to the next grid and back is the first grid's
// again only once it is received there again; one handed on to a third
// journal was taken all the same). Read a part at a time; none when the
// file cannot be read.
std::vector<bool> journal_has_taken(const std::string& path, const std::vector<ReceivedQso>& qsos,
                                    const std::string& from);

// The logged entries of a journal, in one pass a part at a time; nothing
// when the file cannot be read.
std::optional<std::vector<JournalEntry>> read_logged_journal(const std::string& path);

}  // namespace kestrel
