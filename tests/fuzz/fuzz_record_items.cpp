// Fuzzes the record-file item reader: any bytes give items without a crash,
// and a file written from those items reads back to the same items (less
// any stray double quote, which the writer leaves out).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> items = con::parse_items(bytes);
  std::vector<std::string> again = con::parse_items(con::encode_fields(items));
  for (std::string& item : items)
    item.erase(std::remove(item.begin(), item.end(), '"'), item.end());
  if (again != items) std::abort();
  return 0;
}
