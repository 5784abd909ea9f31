// Fuzzes the station net's message reader and the station model behind it:
// any bytes from the stream are read or skipped without a crash, a message
// read writes back to the same text, and the model takes it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "net/station_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kestrel::StationModel station;
  station.own_position = "A";
  // Several messages to a run, one a line, as a replay brings them.
  while (!bytes.empty()) {
    const size_t end = std::min(bytes.find('\n'), bytes.size());
    const std::string_view text = bytes.substr(0, end);
    const std::optional<kestrel::StationMessage> message = kestrel::decode_message(text);
    if (message && kestrel::encode_message(*message) != text) std::abort();
    kestrel::take_text(station, text, 0);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  auto log = std::make_unique<kestrel::LogTables>();
  log->next_record = kestrel::kFirstQsoRecord;
  kestrel::sending_plan(station, *log);
  kestrel::station_totals(station, *log);
  return 0;
}
