// Fuzzes the ADIF reader: any text gives records without a crash, and the
// records written again read back the same (field names upper case). The
// same text read as a journal gives its unsettled QSOs, the QSOs still to
// log and its intents without a crash, and read as the QSO journal its
// records written again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "digital/adif.h"
#include "digital/journal.h"
#include "digital/qso_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<kestrel::AdifRecord> records = kestrel::read_adif(text, 1000);
  std::string again;
  for (kestrel::AdifRecord& record : records) {
    std::erase_if(record, [](const auto& field) { return field.second.empty(); });
    again += kestrel::adif_record_text(record);
  }
  if (kestrel::read_adif(again, 1000) != records) std::abort();
  const std::vector<kestrel::JournalEntry> journal = kestrel::read_journal(text);
  if (kestrel::unsettled_qsos(journal).size() > journal.size()) std::abort();
  if (kestrel::qsos_still_to_log(journal).size() > journal.size()) std::abort();
  for (const kestrel::LogIntent& intent : kestrel::read_intents(text)) {
    if (intent.record < 0) std::abort();
  }
  for (const kestrel::JournalledQso& q : kestrel::read_qso_journal(text)) {
    if (kestrel::read_qso_journal(kestrel::qso_journal_record_text(q)).size() > 1) std::abort();
  }
  return 0;
}
