// Shared by the fuzz targets: the fuzzer's bytes as a file in a scratch
// directory that the reader under test opens by its usual name, or as the
// keys an operator types; and the check that a data file is still whole.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "harness/program_run.h"
#include "records.h"
#include "scripted/scripted_backend.h"

namespace fuzz {

// One scratch directory for the whole fuzzing process, entered once: the
// corpus and artifact paths given to a fuzz target must be absolute.
inline const std::string& scratch_dir() {
  static harness::TempDir* dir = [] {
    auto* d = new harness::TempDir;
    std::filesystem::current_path(d->path());
    return d;
  }();
  return dir->path();
}

// Empties the scratch directory.
inline void clear_scratch() {
  scratch_dir();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(".", ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// Writes the input as `name` in the scratch directory (the only file there).
inline void write_input(const std::string& name, const uint8_t* data, size_t size) {
  clear_scratch();
  harness::TempDir::write_at(name, std::string(reinterpret_cast<const char*>(data), size));
}

// The fuzzer's bytes as keys: byte 0 and the next byte make a key that
// produces no character (a function or cursor key); byte 255 is a minute
// without a key (so the running clock and the alarms get their turn); any
// other byte is the key of that character. They follow the keys of `script`.
inline con::Script keys_of(std::string_view bytes, con::Script script = {}) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(bytes[i]);
    if (ch == 0 && i + 1 < bytes.size()) {
      script.key(std::string(1, '\0') + bytes[++i]);
    } else if (ch == 255) {
      script.idle(60);
    } else {
      script.key(std::string(1, static_cast<char>(ch)));
    }
  }
  return script;
}

// A program's main flow on the scratch directory as it stands, until it ends
// or the keys run out.
inline void run_in_scratch(const std::function<int(con::Console&)>& program, con::Script script) {
  scratch_dir();
  con::ScriptedBackend backend(std::move(script), harness::default_clock());
  con::Console console(backend);
  try {
    con::run_program(console, program);
  } catch (const con::ScriptEnded&) {
  }
}

// A data file as the programs write it: nothing but whole quoted lines, and
// a number of items that is a multiple of `per_record`. A missing file
// passes. Anything else is a broken file: the fuzzer stops on it.
inline void require_whole_file(const std::string& name, size_t per_record) {
  std::optional<std::string> bytes = con::read_file(name);
  if (!bytes) return;
  const std::vector<std::string> items = con::parse_items(*bytes);
  if (con::encode_fields(items) != *bytes || items.size() % per_record != 0) std::abort();
}

}  // namespace fuzz
