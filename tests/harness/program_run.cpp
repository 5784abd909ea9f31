// The program-runner harness for scenario tests.
#include "harness/program_run.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "records.h"

namespace harness {
namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp overwrites the X's in place, so it needs a string of its own to change.
  std::string pattern = (fs::temp_directory_path() / "kestrel-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken write permission from the directory, which would keep its entries from
  // being removed. The error code overloads report failures without throwing from the destructor.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  write_at((fs::path(path_) / name).string(), bytes);
}

void TempDir::write_at(const std::string& path, const std::string& bytes) {
  // Binary mode keeps line ends as given. A file already there is replaced.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string TempDir::read(const std::string& name) const {
  std::optional<std::string> data = con::read_file((fs::path(path_) / name).string());
  return data ? *data : "<missing>";
}

bool TempDir::exists(const std::string& name) const {
  return fs::exists(fs::path(path_) / name);
}

std::string ProgramRun::line(int r) const {
  std::string text = row(r);
  // On a blank row find_last_not_of gives npos, and adding 1 wraps to 0, so the whole text is
  // erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

std::string ProgramRun::lines(int first, int last) const {
  std::string picture;
  for (int r = first; r <= last; ++r) picture += line(r) + "\n";
  return picture;
}

std::string ProgramRun::text_at(int r, int c, int length) const {
  // Columns count from 1. A length past the end of the row gives the shorter rest.
  return row(r).substr(c - 1, length);
}

std::string ProgramRun::screen_dump() const {
  std::ostringstream out;
  // Trailing blanks stay, and the bars show where each row ends.
  for (int r = 1; r <= con::kRows; ++r) out << (r < 10 ? " " : "") << r << "|" << row(r) << "|\n";
  return out.str();
}

double default_clock() {
  return con::utc_epoch(1993, 6, 12, 18, 0, 0);
}

ProgramRun run_program_in(std::unique_ptr<TempDir> dir,
                          const std::function<int(con::Console&)>& program, con::Script script,
                          double clock_start) {
  return run_program_with(std::move(dir),
                          std::make_unique<con::ScriptedBackend>(std::move(script), clock_start),
                          program);
}

ProgramRun run_program_with(std::unique_ptr<TempDir> dir,
                            std::unique_ptr<con::ScriptedBackend> backend,
                            const std::function<int(con::Console&)>& program) {
  ProgramRun run;
  run.dir = std::move(dir);
  run.backend = std::move(backend);
  // The console is built on the backend, so the backend must be in `run` first. Both are held by
  // pointer, so returning `run` does not move them in memory.
  run.console = std::make_unique<con::Console>(*run.backend);
  fs::path before = fs::current_path();
  // The working directory belongs to the whole process, so two runs must not overlap in threads.
  fs::current_path(run.dir->path());
  try {
    run.status = con::run_program(*run.console, program);
  } catch (const con::ScriptEnded&) {
    // Running out of keys is an accepted end of a run; `status` then keeps its initial 0.
    run.script_ended = true;
  }
  fs::current_path(before);
  return run;
}

// The files are in place before the program starts, and it finds them by relative name because
// run_program_with makes the directory current.
ProgramRun run_program(const std::function<int(con::Console&)>& program, const Files& files,
                       con::Script script, double clock_start) {
  auto dir = std::make_unique<TempDir>();
  for (const auto& [name, bytes] : files) dir->write(name, bytes);
  return run_program_in(std::move(dir), program, std::move(script), clock_start);
}

std::string quoted_lines(const std::vector<std::string>& fields) {
  return con::encode_fields(fields);
}

}  // namespace harness
