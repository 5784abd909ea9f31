// kestrel-export run in a fresh directory holding the files of a test, and
// the fixture files of tests/export.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness/logger_run.h"
#include "records.h"
#include "submission.h"

namespace export_test {

inline const std::string kFixtures = std::string(TEST_DATA_DIR) + "/export/";

inline std::string fixture(const std::string& name) {
  return *con::read_file(kFixtures + name);
}

struct ExportRun {
  int status;
  std::string out, err;
  std::unique_ptr<harness::TempDir> dir;
};

inline ExportRun run_export(const harness::Files& files, const std::vector<std::string>& args) {
  ExportRun r{0, "", "", std::make_unique<harness::TempDir>()};
  for (const auto& [name, bytes] : files) r.dir->write(name, bytes);
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(r.dir->path());
  r.status = submission::export_main(args, r.out, r.err);
  std::filesystem::current_path(before);
  return r;
}

inline harness::Files june_log() {
  return {{"JUNE93.LOG", fixture("JUNE93.LOG")}, {"NAME.DAT", fixture("NAME.DAT")}};
}

}  // namespace export_test
