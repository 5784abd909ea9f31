// Fuzzes WSJT-X's Decode and the reading of its message: any bytes decode
// or not without a crash; a station read from the message is judged against
// a small log and highlighted, never past the highlight bound.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "digital/band_watch.h"
#include "digital/wsjtx_band_activity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The message alone, as any text, and the whole datagram.
  kestrel::heard_station_of(bytes);
  const std::optional<kestrel::WsjtxDecode> decode = kestrel::decode_wsjtx_decode(bytes);
  if (!decode) return 0;
  kestrel::LogTables log;
  log.next_record = kestrel::kFirstQsoRecord;
  kestrel::record_slot(log, log.next_record++) = {"144", "FN311832 1 - 144", "Q1AW"};
  kestrel::record_slot(log, log.next_record++) = {"144", "FN431850 2 - 144", "Q5RR/FN43"};
  kestrel::index_log(log);
  kestrel::BandWatch watch;
  kestrel::WsjtxStatus status;
  status.id = decode->id;
  status.dial_frequency_hz = 144'174'000;
  kestrel::take_status(watch, status);
  kestrel::take_decodes(watch, log, {*decode, *decode});
  if (watch.instances.at(0).highlights.size() > 1) std::abort();
  kestrel::after_qso(watch, log);
  kestrel::band_listing(watch);
  return 0;
}
