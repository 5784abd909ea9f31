// The LOG reader on bytes alone: the records of a whole file, and for any
// other what was read and what was not.
#include <gtest/gtest.h>

#include "data/log_file.h"
#include "harness/program_run.h"

namespace {

// A file of `records` whole records (the first the header) and `extra`
// lines after them.
std::string file_of(int records, int extra) {
  // A record takes three lines: the band, the grid and time, and the call. So file_of(3, 0) gives
  // nine lines, the last of them the call Q2AW. The extra lines asked for below are one or two,
  // which start a record without finishing it.
  std::vector<std::string> lines;
  for (int r = 0; r < records; ++r) {
    lines.insert(lines.end(), {r == 0 ? "1993 June QSO Party" : "144",
                               r == 0 ? "06/12" : "FN311800 ", "Q" + std::to_string(r) + "AW"});
  }
  for (int i = 0; i < extra; ++i) lines.push_back("144");
  return harness::quoted_lines(lines);
}

TEST(LogRecords, AWholeFileGivesItsRecordsHeaderFirst) {
  const kestrel::LogContents c = kestrel::read_log_records(file_of(3, 0));
  ASSERT_FALSE(c.fault);
  ASSERT_EQ(c.records.size(), 3u);
  EXPECT_EQ(c.records[0].band, "1993 June QSO Party");
  EXPECT_EQ(c.records[0].grid_time, "06/12");
  EXPECT_EQ(c.records[2].call, "Q2AW");
  EXPECT_FALSE(kestrel::read_log_records(file_of(kestrel::kLastRecord, 0)).fault);
}

TEST(LogRecords, AFileTheTableCannotTakeWholeSaysWhatWasRead) {
  struct Case {
    int records, extra;
    bool too_many, inside;
    long long read, qsos_not_read;
  };
  // The count takes in the header, so the table is full at kLastRecord records. With four more and
  // two odd lines the reader reports kLastRecord read, four not read, two lines left and both
  // faults at once. A file of no lines counts as ending inside a record.
  const int full = kestrel::kLastRecord;
  for (const Case& k :
       {Case{0, 0, false, true, 0, 0}, Case{0, 2, false, true, 0, 0}, Case{3, 1, false, true, 3, 0},
        Case{full + 1, 0, true, false, full, 1}, Case{full + 4, 2, true, true, full, 4}}) {
    const kestrel::LogContents c = kestrel::read_log_records(file_of(k.records, k.extra));
    SCOPED_TRACE(std::to_string(k.records) + " records, " + std::to_string(k.extra) + " lines");
    ASSERT_TRUE(c.fault);
    // What was read is only counted: a faulty file hands on no records, not even the three whole
    // ones of the third case.
    EXPECT_TRUE(c.records.empty());
    EXPECT_FALSE(c.fault->unreadable);
    EXPECT_EQ(c.fault->too_many_qsos(), k.too_many);
    EXPECT_EQ(c.fault->ends_inside_record(), k.inside);
    EXPECT_EQ(c.fault->records_read(), k.read);
    EXPECT_EQ(c.fault->qsos_not_read(), k.qsos_not_read);
    EXPECT_EQ(c.fault->lines_left, k.extra);
  }
}

TEST(LogRecords, AFileThatCannotBeReadIsAFault) {
  harness::TempDir dir;
  const kestrel::LogContents c = kestrel::read_log_file(dir.path() + "/NONE.LOG");
  ASSERT_TRUE(c.fault);
  EXPECT_TRUE(c.fault->unreadable);
}

}  // namespace
