// Bad input typed at the prompts of all three programs: an over-long line,
// control characters, non-ASCII text, a double quote and path separators.
// Whatever is typed, every file the program writes stays whole quoted lines
// of whole records, and no file is made outside the working directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "harness/program_run.h"
#include "headings.h"
#include "kestrel.h"
#include "records.h"
#include "rigroll.h"

namespace {

namespace fs = std::filesystem;

// The second and third texts are split into two literals on purpose: a \x escape takes every hex
// digit after it, so "\x7fAW" in one piece would read the A as part of the number.
const std::vector<std::string> kBadTexts = {
    std::string(300, 'W'),  // longer than any field or line
    "Q1\x01\x02\x1b[A\t\x7f"
    "AW",  // control keys and an escape sequence
    "Q1\xC3\xA9\x82\xFF"
    "AW",          // UTF-8 and code page 437 bytes
    "Q1\"AW\"",    // the file format's own quote
    "../X/Y\\Z:",  // path separators
};

// Lines per record of each data file a program may write.
const std::vector<std::pair<std::string, size_t>> kDataFiles = {
    {".LOG", 3},     {".BAK", 3},      {"NAME.DAT", 7},
    {"BEAM.DAT", 2}, {"EQUIP.DAT", 4}, {"TILEGEN.INI", 1}};

// One prompt under test. The script is a function rather than a ready script because the bad text
// has to go in the middle of the keys, and the text differs from run to run.
struct Prompt {
  const char* name;
  std::function<int(con::Console&)> program;
  std::function<con::Script(const std::string& bad)> script;  // types `bad` at the prompt
};

// Start-up of a new real-time log T.LOG for the June contest, on 144 MHz.
con::Script new_log(const std::string& file_name = "t") {
  // The answers after the name are the same for a bad name. If that name is refused, they fall at
  // the prompt that follows the refusal, which is why the file name case types a good name and
  // more keys after them.
  return con::Script{}.enter().enter().line(file_name).type("1").type("1").type("2").line("144");
}

// The logger with a QSO Q1AW in FN20 logged, at its call-sign prompt.
con::Script logged() {
  return new_log().line("q1aw").line("fn20").line("y");
}

// Where good answers follow the bad text, they are for a program that refuses it and asks again.
// If the text is taken, the same answers land at later prompts instead. Either course is allowed,
// so the test looks at the files left behind and not at the screen.
std::vector<Prompt> prompts() {
  using con::Script;
  auto k = kestrel::kestrel_main;
  return {
      {"station data fields", k,
       [](const std::string& bad) {
         Script s = Script{}.enter().key("y");
         // Seven prompts, one for each line of a NAME.DAT record. The Enter after each bad text
         // answers a repeated prompt or moves past the next one, so the keys are enough for all
         // seven either way.
         for (int prompt = 1; prompt <= 7; ++prompt) s.line(bad).enter();
         return s.enter().line("t");
       }},
      {"file name", k,
       [](const std::string& bad) { return new_log(bad).line("t").type("1").type("1"); }},
      {"call sign", k,
       [](const std::string& bad) { return logged().line(bad).line("fn31").line("y"); }},
      {"grid", k,
       [](const std::string& bad) {
         // A good call comes first, because the grid is asked for after the call.
         return logged().line("q2xy").line(bad).line("fn31").line("y");
       }},
      {"confirmation", k,
       [](const std::string& bad) { return logged().line("q2xy").line("fn31").line(bad); }},
      {"screen note", k,
       [](const std::string& bad) { return logged().line("n").line(bad).line("m"); }},
      {"alarm times", k,
       [](const std::string& bad) { return logged().line("alarmx").line(bad).enter(); }},
      {"band", k,
       [](const std::string& bad) {
         // Spelled out instead of built on new_log(), which types 144 itself: here the bad text
         // has to stand where that 144 would be, with the good band after it.
         return Script{}
             .enter()
             .enter()
             .line("t")
             .type("1")
             .type("1")
             .type("2")
             .line(bad)
             .line("144")
             .line("q1aw")
             .line("fn20")
             .line("y");
       }},
      {"printout for one band", k,
       [](const std::string& bad) {
         return logged().line("p").type("6").line(bad).line("144").enter();
       }},
      {"grid blocks", k,
       [](const std::string& bad) { return logged().line("g").line(bad).line("fn").enter(); }},
      {"log change: add", k,
       [](const std::string& bad) {
         return logged()
             .line("c")
             .type("1")
             .line("q1aw")
             .line("144")
             .line(bad)
             .line("144")
             .line("1700")
             .line("fn20")
             .enter()
             .line("y");
       }},
      {"log change: call", k,
       [](const std::string& bad) {
         // The QSO picked is the q1aw on 144 that logged() made, so the bad text would replace a
         // field already in the log, not start a new record.
         return logged()
             .line("c")
             .type("2")
             .line("q1aw")
             .line("144")
             .type("3")
             .line(bad)
             .type("5")
             .enter()
             .line("y");
       }},
      {"beam headings: add", headings::headings_main,
       [](const std::string& bad) {
         // Typed twice to reach both prompts: if the first is taken as the call, the second falls
         // at the heading; if it is refused, both fall at the call, and q1aw and 45 still make a
         // good record.
         return Script{}.type("2").line(bad).line(bad).line("q1aw").line("45").enter();
       }},
      {"beam headings: change", headings::headings_main,
       [](const std::string& bad) {
         // The test puts no data file in the directory, so a good record is added first to have
         // something to change. Items 1 and 2 of it then get the bad text.
         return Script{}
             .type("2")
             .line("q1aw")
             .line("45")
             .enter()
             .type("1")
             .enter()
             .line("1")
             .line(bad)
             .line("2")
             .line(bad)
             .line("4");
       }},
      {"equipment list: add", rigroll::rigroll_main,
       [](const std::string& bad) {
         // The bad text goes before each of the four good answers, one pair for each line of an
         // EQUIP.DAT record. The space is typed only ahead of the first choice of a run.
         return Script{}
             .type(" 2")
             .line(bad)
             .line("144")
             .line(bad)
             .line("tx")
             .line(bad)
             .line("rx")
             .line(bad)
             .line("ant")
             .enter();
       }},
      {"equipment list: change", rigroll::rigroll_main,
       [](const std::string& bad) {
         // As for the beam headings, a good record is made first and two of its items are then
         // changed to the bad text.
         return Script{}
             .type(" 2")
             .line("144")
             .line("tx")
             .line("rx")
             .line("ant")
             .enter()
             .type("1")
             .line("1")
             .line(bad)
             .line("2")
             .line(bad)
             .line("6");
       }},
  };
}

// Checks the data files left in `dir`, which must still exist: call this while the ProgramRun that
// took over the directory is alive.
void expect_whole_files(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Endings are compared, not whole names, because the name of a log is typed and may come out
    // of the bad text. No ending in the table is the tail of another, so a file is checked against
    // one row at most.
    for (const auto& [ending, per_record] : kDataFiles) {
      // The length is tested first because the sizes are unsigned: for a name of 1 character and
      // an ending of 4, the subtraction would wrap round and compare() would throw.
      if (name.size() < ending.size() ||
          name.compare(name.size() - ending.size(), ending.size(), ending) != 0) {
        continue;
      }
      const std::string bytes = con::read_file(entry.path().string()).value_or("");
      const std::vector<std::string> items = con::parse_items(bytes);
      // Reading alone proves little, since the reader also takes unquoted fields. Writing the
      // items out again and comparing bytes shows a missing quote, a stray one or a line cut
      // short.
      EXPECT_EQ(con::encode_fields(items), bytes) << name << " is not whole quoted lines:\n"
                                                  << bytes;
      // A log's heading is three lines, like each QSO, so one remainder covers both: a log with
      // one QSO has 6 items, and a seventh would leave 1.
      EXPECT_EQ(items.size() % per_record, 0u) << name << " ends inside a record:\n" << bytes;
    }
  }
}

TEST(BadInput, EveryPromptKeepsTheFilesWholeAndInTheWorkingDirectory) {
  // Shared by all the runs. The count of entries below expects just the current run's directory
  // here, so the one before must be gone by the next round, and a stray file would fail later
  // rounds too.
  harness::TempDir outer;
  for (const Prompt& prompt : prompts()) {
    for (const std::string& bad : kBadTexts) {
      SCOPED_TRACE(std::string(prompt.name) + ", typed: " + bad.substr(0, 20));
      // The run's directory inside one of its own, to see any file made beside it.
      const char* tmpdir = std::getenv("TMPDIR");
      // Copied before setenv, which may overwrite or free the text getenv points to. Afterwards
      // the old pointer is only tested for null.
      const std::string saved = tmpdir ? tmpdir : "";
      setenv("TMPDIR", outer.path().c_str(), 1);
      auto dir = std::make_unique<harness::TempDir>();
      // Put back before the program runs, so that only the making of the directory sees the
      // changed value. A variable that was not set is removed again, not left empty.
      tmpdir ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");
      // Taken now because `dir` is moved into the run below and is null afterwards.
      const fs::path work = dir->path();
      harness::ProgramRun run =
          harness::run_program_in(std::move(dir), prompt.program, prompt.script(bad));
      expect_whole_files(work);
      int beside = 0;
      // Each comparison adds 1 for an entry that is not the run's own directory.
      for (const auto& entry : fs::directory_iterator(outer.path())) beside += entry.path() != work;
      EXPECT_EQ(beside, 0) << "a file was made outside the working directory";
      // The count above sees a path that climbs out through "..". This sees one that lost its ".."
      // and was made below the working directory instead.
      EXPECT_FALSE(fs::exists(work / "X")) << "a directory was made from a typed path";
    }
  }
}

}  // namespace
