// Runs a program's main flow against the scripted backend in a fresh
// temporary directory, with given files and a key script, and keeps what a
// test looks at afterwards: the screen, the files, the printer, the tones.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "console.h"
#include "scripted/scripted_backend.h"

namespace harness {

using Files = std::map<std::string, std::string>;

// A fresh directory under the system's temporary directory, removed with it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;
  // Writes a file at a path of the caller's choosing.
  static void write_at(const std::string& path, const std::string& bytes);
  // Contents of a file, or "<missing>" when there is none.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

struct ProgramRun {
  std::unique_ptr<TempDir> dir;
  std::unique_ptr<con::ScriptedBackend> backend;
  std::unique_ptr<con::Console> console;
  int status = 0;
  bool script_ended = false;  // the run stopped because the script ran out

  const con::Screen& screen() const { return console->screen; }
  std::string row(int r) const { return con::row_text(console->screen, r); }
  // Row text without its trailing blanks.
  std::string line(int r) const;
  // Rows `first` to `last` as one picture: each row without its trailing
  // blanks and ended with a line break.
  std::string lines(int first, int last) const;
  // The whole screen as one picture, rows 1 to 25 as `lines` gives them.
  std::string picture() const { return lines(1, con::kRows); }
  // Text of `length` cells from (r, c).
  std::string text_at(int r, int c, int length) const;
  const con::Cell& cell(int r, int c) const { return console->screen.at(r, c); }
  std::string file(const std::string& name) const { return dir->read(name); }
  bool has_file(const std::string& name) const { return dir->exists(name); }
  const std::string& printed() const { return backend->printed(); }
  const std::vector<con::ToneRecord>& tones() const { return backend->tones(); }
  // The whole screen as 25 lines of text, for failure messages.
  std::string screen_dump() const;
};

// Default fake clock: 1993-06-12 18:00:00 UTC.
double default_clock();

ProgramRun run_program(const std::function<int(con::Console&)>& program, const Files& files,
                       con::Script script, double clock_start = default_clock());

// Runs more of a program in a directory a test prepared (for several runs
// in one directory, such as a log written by one run and retrieved by the
// next): the directory is taken over by the returned run.
ProgramRun run_program_in(std::unique_ptr<TempDir> dir,
                          const std::function<int(con::Console&)>& program, con::Script script,
                          double clock_start = default_clock());

// The same with a backend the test made, such as one that keeps every
// screen the program shows on the way.
ProgramRun run_program_with(std::unique_ptr<TempDir> dir,
                            std::unique_ptr<con::ScriptedBackend> backend,
                            const std::function<int(con::Console&)>& program);

// "\"a\"\r\n\"b\"\r\n" from {"a", "b"}.
std::string quoted_lines(const std::vector<std::string>& fields);

}  // namespace harness
