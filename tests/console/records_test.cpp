// The quoted-line record file: items of hand-edited lines, the exact bytes
// written, synced appends and atomic rewrites, the exact copy.
#include "records.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "harness/faults.h"
#include "harness/program_run.h"

namespace {

using Items = std::vector<std::string>;

TEST(RecordItems, ReadsWrittenAndHandEditedLines) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    Items items;
  } cases[] = {
      {"\"144\"\r\n\"FN201832  1 - 144\"\r\n\"Q1AW\"\r\n", {"144", "FN201832  1 - 144", "Q1AW"}},
      {"\"a, b\"\r\n", {"a, b"}},                    // commas inside quotes belong to the text
      {"Q1AW,270\r\n", {"Q1AW", "270"}},             // unquoted, comma-separated
      {"   Q1AW  \r\n", {"Q1AW  "}},                 // leading blanks dropped
      {"\"Q1AW\" junk,\"270\"\n", {"Q1AW", "270"}},  // rest of a quoted item's line skipped
      {"\"Q1AW\r\n\"270\"\r\n", {"Q1AW", "270"}},    // missing closing quote ends at the line end
      {"\r\n\r\n\"x\"\r\n\r\n", {"x"}},              // blank lines hold no item
      {"\"\"\r\n\"\"\r\n", {"", ""}},                // empty fields
      {"a,,b", {"a", "", "b"}},
      {"", {}},
      {"\"", {""}},
      {"\"Q1AW\"\r\n\"270\"\r\n\x1a", {"Q1AW", "270"}},  // an editor's end-of-file mark
      {"\"Q1AW\"\r\n\x1a\"junk\"\r\n", {"Q1AW"}},
      // The zero bytes of a file a power cut left grown end it where an
      // item would start; anywhere else a zero is text, as before.
      {"\"Q1AW\"\r\n\"270\"\r\n\0\0\0\0"s, {"Q1AW", "270"}},
      {"\"Q1AW\"\r\n\"270\"\r\0\0"s, {"Q1AW", "270"}},
      {"\"Q1AW\"\0\0"s, {"Q1AW"}},
      {"Q1AW,\0\0"s, {"Q1AW"}},
      {"\0\0\0"s, {}},
      {"\"Q1AW\"\r\n\0\0\x1a\"junk\"\r\n"s, {"Q1AW"}},
      {"\"Q1\0AW\"\r\n"s, {"Q1\0AW"s}},
      {"\"Q1AW\0\0"s, {"Q1AW\0\0"s}},
      {"\"Q1AW\"\r\n\0\0\"270\"\r\n"s, {"Q1AW", "\0\0\"270\""s}},
  };
  for (const Case& k : cases) EXPECT_EQ(con::parse_items(k.bytes), k.items) << k.bytes;
}

TEST(RecordFile, WritesFieldsBetweenQuotesWithCrLfAndReadsThemBack) {
  harness::TempDir dir;
  std::string path = dir.path() + "/T.DAT";
  ASSERT_TRUE(con::append_fields(path, {"QA1AB", "270"}));
  ASSERT_TRUE(con::append_fields(path, {"Q2XY", ""}));
  EXPECT_EQ(dir.read("T.DAT"), "\"QA1AB\"\r\n\"270\"\r\n\"Q2XY\"\r\n\"\"\r\n");
  EXPECT_EQ(*con::read_items(path), (Items{"QA1AB", "270", "Q2XY", ""}));
  ASSERT_TRUE(con::rewrite_fields(path, {"one"}));
  EXPECT_EQ(dir.read("T.DAT"), "\"one\"\r\n");
  EXPECT_FALSE(dir.exists("T.DAT.tmp"));
  EXPECT_EQ(con::read_items(dir.path() + "/NONE.DAT")->size(), 0u);
  EXPECT_EQ(con::file_size(dir.path() + "/NONE.DAT"), -1);
}

TEST(RecordFile, FailedRewriteLeavesTheOldFile) {
  harness::TempDir dir;
  std::string path = dir.path() + "/T.DAT";
  ASSERT_TRUE(con::append_fields(path, {"old"}));
  // The temporary file cannot be made (a directory stands in its place).
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_FALSE(con::rewrite_fields(path, {"new"}));
  EXPECT_EQ(dir.read("T.DAT"), "\"old\"\r\n");
}

TEST(RecordFile, ExactCopyAndListingByExtension) {
  harness::TempDir dir;
  std::string bytes("\"x\"\r\n\x1a\xff no newline", 18);
  dir.write("A.LOG", bytes);
  dir.write("b.log", "");
  dir.write("C.DAT", "");
  ASSERT_TRUE(con::copy_file_exact(dir.path() + "/A.LOG", dir.path() + "/A.BAK"));
  EXPECT_EQ(dir.read("A.BAK"), bytes);
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(con::files_with_extension(".LOG"), (Items{"A.LOG", "b.log"}));
  std::filesystem::current_path(before);
}

}  // namespace

namespace {

TEST(RecordFile, FullDiskDuringRewriteOrAppendLeavesTheOldFileWhole) {
  harness::TempDir dir;
  std::string path = dir.path() + "/T.DAT";
  std::string old = con::encode_fields({"Q1AW", "270", "Q2XY", "90"});
  ASSERT_TRUE(con::rewrite_file(path, old));
  {
    harness::DiskFullAfter full(16);
    EXPECT_FALSE(con::rewrite_fields(path, {"QA1AB", "180", "QB2CD", "45"}));
  }
  EXPECT_EQ(dir.read("T.DAT"), old);
  EXPECT_FALSE(dir.exists("T.DAT.tmp"));
  {
    harness::DiskFullAfter full(old.size() + 4);
    EXPECT_FALSE(con::append_fields(path, {"QC3EF", "10"})) << "a short append is reported";
  }
  EXPECT_EQ(dir.read("T.DAT"), old) << "and leaves no half record behind";
}

}  // namespace

namespace {

// The line end written in front of the record, or the rewrite that puts the
// record in front of an end-of-file mark, is undone with the record when
// the disk fills: the file is left byte for byte as it was.
TEST(RecordFile, FullDiskDuringAMendedAppendLeavesTheFileAsItWas) {
  for (const char* old : {"\"Q1AW\"\r\n\"270", "\"Q1AW\"\r\n\"270\"\r\n\x1a"}) {
    SCOPED_TRACE(old);
    harness::TempDir dir;
    dir.write("T.DAT", old);
    {
      harness::DiskFullAfter full(std::string(old).size() + 4);
      EXPECT_FALSE(con::append_fields(dir.path() + "/T.DAT", {"QC3EF", "10"}));
    }
    EXPECT_EQ(dir.read("T.DAT"), old);
    EXPECT_FALSE(dir.exists("T.DAT.tmp"));
  }
}

}  // namespace

namespace {

// A rewrite, and the rewrite an append onto an end-of-file mark makes, keep
// the permissions the operator gave the file.
TEST(RecordFile, ARewriteKeepsTheFilesPermissions) {
  using std::filesystem::perms;
  harness::TempDir dir;
  const std::string path = dir.path() + "/T.DAT";
  auto mode_of = [&] { return static_cast<int>(std::filesystem::status(path).permissions()); };
  for (perms mode : {perms::owner_read | perms::owner_write,
                     perms::owner_read | perms::owner_write | perms::group_read |
                         perms::group_write | perms::others_read}) {
    dir.write("T.DAT", "\"Q1AW\"\r\n\x1a");
    std::filesystem::permissions(path, mode);
    ASSERT_TRUE(con::append_fields(path, {"270"}));
    EXPECT_EQ(mode_of(), static_cast<int>(mode));
    ASSERT_TRUE(con::rewrite_fields(path, {"Q2XY"}));
    EXPECT_EQ(mode_of(), static_cast<int>(mode));
  }
}

}  // namespace

namespace {

// A LOG file as a power cut left it while its second QSO was being logged:
// the file grown by the record's length, the record's bytes never written.
// It reads as the header and the first QSO; the next QSO logged takes the
// place of the zeros, and the file shows no trace of the cut.
TEST(RecordFile, ALogGrownByAPowerCutReadsAsItsRecordsAndTheNextQsoTakesTheZerosPlace) {
  const std::string written = con::encode_fields(
      {"1993 June QSO Party", "06/12", "2", "144", "FN201802  1 - 144", "Q1AAB"});
  const std::string next = con::encode_fields({"144", "FN311803  2 - 144", "Q1AAC"});
  harness::TempDir dir;
  dir.write("JUNE93.LOG", written + std::string(next.size(), '\0'));
  const std::string path = dir.path() + "/JUNE93.LOG";
  EXPECT_EQ(con::read_items(path)->size(), 6u);
  ASSERT_TRUE(con::append_synced(path, next));
  EXPECT_EQ(dir.read("JUNE93.LOG"), written + next);
  EXPECT_FALSE(dir.exists("JUNE93.LOG.tmp"));
}

}  // namespace

namespace {

// An append after this program's own needs only the file's last bytes; one
// after another program changed the file reads it whole and mends it, even
// when the change kept the file's size and its time of change.
TEST(RecordFile, AnAppendAfterAnotherProgramChangedTheFileMendsItAsAfterAnyChange) {
  struct Change {
    const char* what;
    std::function<void(const std::string& path)> make;
    Items items;  // the file's items after the next append
  };
  // Bytes written over in place, the file's size and time of change kept.
  const auto overwrite_keeping_time = [](const std::string& path, long at, std::string_view bytes) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    {
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(at);
      file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  };
  const Change changes[] = {
      {"none", [](const std::string&) {}, {"Q1AW", "270", "QC3EF", "10", "QD4GH", "20"}},
      {"an end-of-file mark added",
       [](const std::string& path) { std::ofstream(path, std::ios::app) << '\x1a'; },
       {"Q1AW", "270", "QC3EF", "10", "QD4GH", "20"}},
      {"the last line end taken off",
       [](const std::string& path) { std::filesystem::resize_file(path, 28); },
       {"Q1AW", "270", "QC3EF", "10", "QD4GH", "20"}},
      {"the last record's bytes zero, size and time kept",
       [&](const std::string& path) {
         overwrite_keeping_time(path, 24, {"\0\0\0\0\0\0", 6});
       },
       {"Q1AW", "270", "QC3EF", "QD4GH", "20"}},
      {"an end-of-file mark over the last line end, size and time kept",
       [&](const std::string& path) { overwrite_keeping_time(path, 28, "\x1a\x1a"); },
       {"Q1AW", "270", "QC3EF", "10", "QD4GH", "20"}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    harness::TempDir dir;
    const std::string path = dir.path() + "/T.DAT";
    ASSERT_TRUE(con::rewrite_fields(path, {"Q1AW", "270"}));
    ASSERT_TRUE(con::append_fields(path, {"QC3EF", "10"}));
    ASSERT_EQ(con::file_size(path), 30);
    change.make(path);
    ASSERT_TRUE(con::append_fields(path, {"QD4GH", "20"}));
    EXPECT_EQ(con::parse_items(dir.read("T.DAT")), change.items);
  }
}

}  // namespace
