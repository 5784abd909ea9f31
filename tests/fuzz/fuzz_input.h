// Shared by the fuzz targets: the fuzzer's bytes as a file in a scratch
// directory that the reader under test opens by its usual name.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "harness/program_run.h"

namespace fuzz {

// One scratch directory for the whole fuzzing process, entered once.
inline const std::string& scratch_dir() {
  static harness::TempDir* dir = [] {
    auto* d = new harness::TempDir;
    std::filesystem::current_path(d->path());
    return d;
  }();
  return dir->path();
}

// Writes the input as `name` in the scratch directory (the only file there).
inline void write_input(const std::string& name, const uint8_t* data, size_t size) {
  scratch_dir();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) std::filesystem::remove_all(entry.path(), ec);
  harness::TempDir::write_at(name, std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz
