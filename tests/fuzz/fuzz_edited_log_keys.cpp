// Fuzzes a hand-edited LOG file retrieved and then logged into: the input is
// the LOG file, then (after a line holding only "--") the keys typed at the
// logging screen, QSOs, log changes and printouts included. Nothing crashes
// or spins, and the file is only ever added to with whole records (after
// the line end a cut last line lacked, and in front of an end-of-file mark
// with what follows it) or rewritten whole: it is never left half-written.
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
  auto whole_records = [](const std::string& bytes) {
    const std::vector<std::string> items = con::parse_items(bytes);
    return con::encode_fields(items) == bytes && items.size() % 3 == 0;
  };
  const size_t mark = log.find('\x1a');
  const std::string behind = mark == std::string::npos ? "" : log.substr(mark);
  // What an append keeps in front of the new record: the readable bytes with
  // the line end a cut last line lacked. A run of zeros where the next item
  // would start is a write a power cut never finished: the record may take
  // its place, so the bytes without it count too.
  auto appended_after = [&](std::string readable) {
    const std::string line_end = readable.empty() || readable.back() == '\n' ? ""
                                 : readable.back() == '\r'                   ? "\n"
                                                                             : "\r\n";
    const std::string before = readable + line_end;
    return after.size() >= before.size() + behind.size() &&
           after.compare(0, before.size(), before) == 0 &&
           after.compare(after.size() - behind.size(), behind.size(), behind) == 0 &&
           whole_records(after.substr(before.size(), after.size() - before.size() - behind.size()));
  };
  std::string readable = log.substr(0, mark);
  if (appended_after(readable)) return 0;
  while (!readable.empty() && readable.back() == '\0') readable.pop_back();
  if (appended_after(readable)) return 0;
  if (!whole_records(after)) std::abort();
  return 0;
}
