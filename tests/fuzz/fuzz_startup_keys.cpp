// Fuzzes the keys typed into the logger from its first screen: the printer
// question, the station data and its change sequence, the file name, the
// logging mode, the file menu, the contest and start date, and on into
// logging. Whatever is typed, nothing crashes or spins, no file is made
// outside the working directory, and every data file written stays whole.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz_input.h"
#include "kestrel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::clear_scratch();
  std::filesystem::create_directory("work");
  std::filesystem::current_path("work");
  harness::TempDir::write_at(
      "OLD.LOG", con::encode_fields({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144",
                                     "Q1AW", "432", "FN311805 1 - 432", "Q1AW"}));
  fuzz::run_in_scratch(kestrel::kestrel_main,
                       fuzz::keys_of({reinterpret_cast<const char*>(data), size}));
  fuzz::require_whole_file("NAME.DAT", 7);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".LOG")
      fuzz::require_whole_file(name, 3);
  }
  std::filesystem::current_path("..");
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
    if (entry.path().filename() != "work") std::abort();
  }
  return 0;
}
