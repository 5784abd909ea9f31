// The QSO journal beside the LOG file (BASENAME.QSO): for every QSO saved
// in real time, typed or from WSJT-X, one ADIF record with its full UTC
// date and time to the second, which the LOG file's hhmm cannot hold. The
// submission dates each QSO from it; the LOG file stays as it always was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/log_names.h"
#include "data/log_tables.h"
#include "digital/records_by_call.h"

namespace kestrel {

struct JournalledQso {
  std::string call;  // as the LOG file holds it (a rover in the logger's form)
  std::string band;  // the LOG file's band text
  std::string grid;
  int64_t saved_at = 0;  // the moment of the save: seconds since 1970-01-01 UTC
  // The rig's frequency and mode at the save, when the logger hears a rig:
  // 0 and "" when it does not (the record then has no FREQ and no MODE).
  uint64_t frequency_hz = 0;
  std::string mode;
};

// The bytes of one record: CALL, BAND, GRIDSQUARE, QSO_DATE, TIME_ON and,
// when known, FREQ and MODE.
std::string qso_journal_record_text(const JournalledQso& qso);
// Appends one record (after the header when the file is new) and syncs it.
bool append_to_qso_journal(const std::string& path, const JournalledQso& qso);

// The records of a journal's bytes, as far as they can be read; a record
// without a call, a band or a whole date and time is passed over.
std::vector<JournalledQso> read_qso_journal(std::string_view bytes);
// The same of the file at `path`, read in one pass a part at a time;
// nothing when it cannot be read.
std::optional<std::vector<JournalledQso>> read_qso_journal_file(const std::string& path);

// The first record of the journal not yet taken that is this LOG QSO's
// own: the same call and band, saved in the minute of its time (hhmm).
// Takes it; nullptr when there is none (a QSO changed or deleted since,
// one typed after the contest).
const JournalledQso* qso_journal_match(const LogTables& log, const QsoRecord& qso,
                                       RecordsByCall<JournalledQso>& journal);

}  // namespace kestrel
