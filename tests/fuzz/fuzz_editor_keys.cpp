// Fuzzes the keys typed into the two editors: the first byte picks HEADINGS
// or RIGROLL, the rest are the keys. Whatever is typed (long lines, control
// keys, quotes, commas, function keys) neither editor crashes or spins, and
// BEAM.DAT and EQUIP.DAT stay whole quoted lines of whole records.
#include <cstdint>

#include "fuzz_input.h"
#include "headings.h"
#include "rigroll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::clear_scratch();
  harness::TempDir::write_at("NAME.DAT",
                             con::encode_fields({"QA3XYZ", "", "", "", "FN31", "", "CT"}));
  harness::TempDir::write_at("BEAM.DAT",
                             con::encode_fields({"Q1AW", "45", "Q2XY", "90", "Q3ZZ", ""}));
  harness::TempDir::write_at("EQUIP.DAT",
                             con::encode_fields({"50 MHz", "TX: a", "RX: b", "Ant: c"}));
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::run_in_scratch(data[0] & 1 ? headings::headings_main : rigroll::rigroll_main,
                       fuzz::keys_of(keys));
  fuzz::require_whole_file("BEAM.DAT", 2);
  fuzz::require_whole_file("EQUIP.DAT", 4);
  return 0;
}
