// Fuzzes the record-file item reader: any bytes give items without a crash,
// and a file written from those items reads back to the same items whenever
// none of them holds a quote or a line end.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> items = con::parse_items(bytes);
  for (const std::string& item : items) {
    if (item.find_first_of("\"\r\n") != std::string::npos) return 0;
  }
  std::vector<std::string> again = con::parse_items(con::encode_fields(items));
  if (again != items) std::abort();
  return 0;
}
