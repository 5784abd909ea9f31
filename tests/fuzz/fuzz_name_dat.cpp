// Fuzzes the logger's reading of NAME.DAT on the station data screen: any
// bytes are read and shown without a crash, and going through the change
// sequence with Enter at every prompt leaves the file as it was.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "kestrel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::write_input("NAME.DAT", data, size);
  con::Script keys;
  keys.enter().key("y");
  for (int prompt = 0; prompt < 7; ++prompt) keys.enter();
  keys.enter();  // the screen again: no more changes
  fuzz::run_in_scratch(kestrel::kestrel_main, keys);
  if (con::read_file("NAME.DAT") != bytes) std::abort();
  return 0;
}
