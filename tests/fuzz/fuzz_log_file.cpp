// Fuzzes the LOG file as the logger retrieves it: any bytes are loaded and
// totalled (or refused with a message), and the log goes through the
// logging screen, the summary, the screen listing and every printout
// without a crash; a file that is only read is never changed.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "kestrel.h"

namespace {

// Printer on; retrieve F.LOG and re-print it; the summary and the screen
// listing; then every printout of the print menu, and its exit.
con::Script retrieve_and_print() {
  con::Script s;
  s.key("y").enter().line("f").type("1").type("2").key("y");
  s.line("q").enter().line("sc").enter().enter().enter();
  s.line("p");
  for (const char* choice : {"1", "2", "3", "4", "5"}) s.type(choice).enter().enter();
  s.type("6").line("144").enter().enter();
  s.type("7").type("8").enter().enter().type("9");
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::write_input("F.LOG", data, size);
  harness::TempDir::write_at(
      "NAME.DAT", con::encode_fields({"QA3XYZ", "Pat", "1 Road", "Town", "FN31", "", "CT"}));
  fuzz::run_in_scratch(kestrel::kestrel_main, retrieve_and_print());
  // An empty file is a new log, which gets its header; any other is only read.
  if (!bytes.empty() && con::read_file("F.LOG") != bytes) std::abort();
  return 0;
}
