// Fuzzes WSJT-X's Status: any bytes decode or not without a crash, and a
// Status taken changes the band watch only within its bounds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "digital/band_watch.h"
#include "digital/wsjtx_band_activity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<kestrel::WsjtxStatus> status = kestrel::decode_wsjtx_status(bytes);
  if (!status) return 0;
  kestrel::BandWatch watch;
  kestrel::take_status(watch, *status);
  const int band = watch.instances.at(0).band_index;
  if (watch.instances.size() != 1 || band < 0 || band > kestrel::kBandCount) std::abort();
  return 0;
}
