// Fuzzes a hand-edited LOG file retrieved and then logged into: the input is
// the LOG file, then (after a line holding only "--") the keys typed at the
// logging screen, QSOs, log changes and printouts included. Nothing crashes
// or spins, and the file is only ever added to with whole records or
// rewritten whole: it is never left half-written.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "kestrel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const size_t split = bytes.find("\n--\n");
  const std::string log = bytes.substr(0, split);
  if (log.empty()) return 0;  // a new log: the start-up fuzzer's ground
  const std::string keys = split == std::string::npos ? "" : bytes.substr(split + 4);
  fuzz::clear_scratch();
  harness::TempDir::write_at("F.LOG", log);
  // No printer, station data kept, F.LOG retrieved in real-time logging.
  const con::Script retrieve = con::Script{}.enter().enter().line("f").type("1").type("2");
  fuzz::run_in_scratch(kestrel::kestrel_main, fuzz::keys_of(keys, retrieve));
  const std::string after = con::read_file("F.LOG").value_or("");
  if (after == log) return 0;
  const bool appended = after.compare(0, log.size(), log) == 0;
  const std::string added = appended ? after.substr(log.size()) : after;
  const std::vector<std::string> items = con::parse_items(added);
  if (con::encode_fields(items) != added || items.size() % 3 != 0) std::abort();
  return 0;
}
