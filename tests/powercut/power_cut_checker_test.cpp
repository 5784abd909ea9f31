// The power-cut checker itself: the disk states it works out for a few
// calls, and the two mistakes it must catch, each made by a tiny program
// whose "confirmation" is a mark in the journal.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "harness/power_cut.h"

namespace {

using con::FileCall;
namespace calls = con::calls;

void mark(harness::FileJournal& journal, const std::string& text) {
  journal.calls.push_back({.kind = FileCall::Kind::kMark, .bytes = text});
}

void sync_directory() {
  const int dir = calls::open(".", O_RDONLY | O_DIRECTORY);
  calls::fsync(dir);
  calls::close(dir);
}

// Appends a record; `synced` false is the broken build that leaves it in
// the page cache.
void append(const char* name, const std::string& record, bool synced) {
  const int fd = calls::open(name, O_WRONLY | O_CREAT | O_APPEND, 0644);
  calls::write(fd, record.data(), record.size());
  if (synced) calls::fsync(fd);
  calls::close(fd);
}

// Replaces a file through a synced temporary one; `dir_synced` false is the
// broken build whose rename a power cut can undo.
void rewrite(const char* name, const std::string& bytes, bool dir_synced) {
  const std::string temp = std::string(name) + ".tmp";
  const int fd = calls::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  calls::write(fd, bytes.data(), bytes.size());
  calls::fsync(fd);
  calls::close(fd);
  calls::rename(temp.c_str(), name);
  if (dir_synced) sync_directory();
}

struct Recorded {
  harness::Files before;
  std::vector<FileCall> calls;
};

Recorded record(const harness::Files& before,
                const std::function<void(harness::FileJournal&)>& body) {
  harness::TempDir dir;
  for (const auto& [name, bytes] : before) dir.write(name, bytes);
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  Recorded out{before, {}};
  {
    harness::FileJournal journal;
    body(journal);
    out.calls = journal.calls;
  }
  std::filesystem::current_path(back);
  return out;
}

// Every state of every cut, with the cut it came from.
std::set<std::pair<size_t, harness::Files>> all_states(const Recorded& r) {
  std::set<std::pair<size_t, harness::Files>> out;
  harness::check_power_cuts(r.before, r.calls, 0, [&](const harness::CutState& s) {
    out.insert({s.calls_done, s.files});
    return "";
  });
  return out;
}

TEST(PowerCutChecker, AnUnsyncedAppendIsThereOrNotOrZerosAndASyncedOneIsThere) {
  const Recorded r = record({{"A.DAT", "12"}}, [](harness::FileJournal&) {
    const int fd = calls::open("A.DAT", O_WRONLY | O_APPEND);
    calls::write(fd, "abc", 3);
    calls::write(fd, "de", 2);
    calls::fsync(fd);
    calls::close(fd);
  });
  ASSERT_EQ(r.calls.size(), 5u);
  std::set<std::string> after_writes;
  std::set<std::string> after_sync;
  for (const auto& [done, files] : all_states(r)) {
    if (done == 3) after_writes.insert(files.at("A.DAT"));
    if (done == 4) after_sync.insert(files.at("A.DAT"));
  }
  using namespace std::string_literals;
  EXPECT_EQ(after_writes, (std::set<std::string>{"12", "12abc", "12abc\0\0"s, "12\0\0\0"s,
                                                 "12\0\0\0de"s, "12abcde", "12\0\0\0\0\0"s}));
  EXPECT_EQ(after_sync, std::set<std::string>{"12abcde"});
}

TEST(PowerCutChecker, ANewFileOrARenameIsLostUntilItsDirectoryIsSynced) {
  const Recorded r = record({{"B.DAT", "old"}}, [](harness::FileJournal&) {
    append("C.DAT", "c", true);
    rewrite("B.DAT", "new", false);
    sync_directory();
  });
  std::set<harness::Files> before_dir_sync;
  std::set<harness::Files> at_end;
  for (const auto& [done, files] : all_states(r)) {
    if (done == r.calls.size() - 3) before_dir_sync.insert(files);
    if (done == r.calls.size()) at_end.insert(files);
  }
  EXPECT_EQ(before_dir_sync, (std::set<harness::Files>{
                                 {{"B.DAT", "old"}},
                                 {{"B.DAT", "old"}, {"C.DAT", "c"}},
                                 {{"B.DAT", "old"}, {"C.DAT", "c"}, {"B.DAT.tmp", "new"}},
                                 {{"B.DAT", "new"}, {"C.DAT", "c"}},
                             }));
  EXPECT_EQ(at_end, (std::set<harness::Files>{{{"B.DAT", "new"}, {"C.DAT", "c"}}}));
}

// Three records confirmed one after another, then the file saved whole.
void tiny_logger(harness::FileJournal& journal, bool append_synced, bool rename_synced) {
  bool first = true;
  for (const char* record : {"\"Q1AA\"\r\n", "\"Q1AB\"\r\n", "\"Q1AC\"\r\n"}) {
    append("T.LOG", record, append_synced);
    if (first) sync_directory();  // the first bytes also need the file's name on disk
    first = false;
    mark(journal, std::string("confirmed ") + record);
  }
  rewrite("T.LOG", "\"Q1AA\"\r\n\"Q1AB\"\r\n\"Q1AZ\"\r\n", rename_synced);
  mark(journal, "saved");
}

TEST(PowerCutChecker, CatchesAnAppendWithoutItsSyncAndARenameWithoutTheDirectorySync) {
  struct Case {
    const char* build;
    bool append_synced, rename_synced;
    bool caught;
  } cases[] = {
      {"sound", true, true, false},
      {"append without its sync", false, true, true},
      {"rename without the directory sync", true, false, true},
  };
  for (const Case& k : cases) {
    const Recorded r = record({}, [&](harness::FileJournal& journal) {
      tiny_logger(journal, k.append_synced, k.rename_synced);
    });
    const harness::PowerCutTally tally = harness::check_power_cuts(
        r.before, r.calls, 0, [](const harness::CutState&) { return ""; });
    std::printf("%s\n", harness::tally_line(k.build, tally).c_str());
    EXPECT_GT(tally.states, tally.cuts) << k.build;
    EXPECT_EQ(!tally.faults.empty(), k.caught)
        << k.build << (tally.faults.empty() ? "" : ":\n" + tally.faults[0]);
  }
}

// A sample is drawn with a fixed seed, and what the run's own check finds
// wrong is a fault like a broken rule.
TEST(PowerCutChecker, ASampleRepeatsAndTheRunsOwnCheckReportsFaults) {
  const Recorded r =
      record({}, [](harness::FileJournal& journal) { tiny_logger(journal, true, true); });
  auto sampled = [&](long sample) {
    std::vector<std::pair<size_t, harness::Files>> seen;
    const harness::PowerCutTally tally =
        harness::check_power_cuts(r.before, r.calls, sample, [&](const harness::CutState& s) {
          seen.push_back({s.calls_done, s.files});
          return s.mark == "saved" ? "examined" : "";
        });
    EXPECT_EQ(tally.examined, static_cast<long>(seen.size()));
    EXPECT_EQ(tally.faults.empty(), sample != 0 && seen.back().first + 1 < r.calls.size());
    return seen;
  };
  EXPECT_EQ(sampled(6).size(), 6u);
  EXPECT_EQ(sampled(6), sampled(6));
  EXPECT_NE(sampled(6), sampled(0));
}

}  // namespace
