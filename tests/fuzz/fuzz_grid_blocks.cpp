// Fuzzes the grids-to-work aid's reading of TILEGEN.INI and the .SQR grid
// block files: the input is TILEGEN.INI, then (after a line holding only
// "--") the bytes of both block files FN.SQR and FM.SQR. Any bytes give a
// list without a crash, no file is made outside the working directory, and
// the files read are never changed.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "aids/grids_to_work.h"
#include "fuzz_input.h"
#include "harness/logger_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const size_t split = bytes.find("\n--\n");
  const std::string settings = bytes.substr(0, split);
  const std::string blocks = split == std::string::npos ? "" : bytes.substr(split + 4);
  fuzz::clear_scratch();
  std::filesystem::create_directory("work");
  std::filesystem::current_path("work");
  harness::TempDir::write_at("TILEGEN.INI", settings);
  harness::TempDir::write_at("FN.SQR", blocks);
  harness::TempDir::write_at("FM.SQR", blocks);
  fuzz::run_in_scratch(
      [](con::Console& c) {
        auto run = std::make_unique<kestrel::Run>(c);
        harness::fill_log(
            *run, {}, {{"144", "FN201800 1 - 144", "Q1AW"}, {"144", "FM181805 2 - 144", "Q2XY"}});
        run->logging.band = "144";
        run->aids.grid_blocks_chosen = true;  // as after an earlier G of the run
        kestrel::grids_to_work(*run, false);
        return 0;
      },
      con::Script{});
  std::filesystem::current_path("..");
  // Only the work directory is there: no block file was made beside it.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    entries += entry.path().filename() == "work" ? 1 : 100;
  }
  if (entries != 1) std::abort();
  if (con::read_file("work/TILEGEN.INI") != settings || con::read_file("work/FN.SQR") != blocks)
    std::abort();
  return 0;
}
