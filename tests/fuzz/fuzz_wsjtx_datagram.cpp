// Fuzzes the WSJT-X datagram decoder and what the logger makes of a QSO:
// any bytes decode or not without a crash, and a QSO taken from them goes
// into a journal record that reads back as one record with its outcome.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "digital/journal.h"
#include "digital/received_qso.h"
#include "digital/wsjtx_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<kestrel::WsjtxMessage> message = kestrel::decode_wsjtx(bytes);
  if (!message) return 0;
  const std::optional<kestrel::ReceivedQso> qso = kestrel::received_qso_of(*message);
  if (!qso) return 0;
  kestrel::JournalEntry entry{*qso, kestrel::DigitalOutcome::kDuplicate, qso->call, "", ""};
  const std::vector<kestrel::JournalEntry> back =
      kestrel::read_journal(kestrel::journal_header_text() + kestrel::journal_record_text(entry));
  if (back.size() != 1 || back[0].outcome != kestrel::DigitalOutcome::kDuplicate) std::abort();
  return 0;
}
