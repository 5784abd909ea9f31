// Files changed by hand in a text editor, with numbers no program writes:
// every reader takes them without undefined behaviour and reads only the
// digits the format has room for.
#include <gtest/gtest.h>

#include "submission.h"

namespace {

TEST(HandEditedFiles, ExportTakesAHugeContestCodeAndALongStartDate) {
  submission::ContestLog contest;
  kestrel::LogTables& log = *contest.log;
  log.records[kestrel::kHeaderRecord] = {"1993 June QSO Party", "06/12345678901234567890",
                                         "1" + std::string(80, '7')};
  log.records[kestrel::kFirstQsoRecord] = {"144", "FN311802 1 - 144", "Q1AW"};
  log.next_record = kestrel::kFirstQsoRecord + 1;
  EXPECT_EQ(submission::contest_name_of(log.records[kestrel::kHeaderRecord].call), "");

  submission::Options options;
  std::vector<std::string> warnings;
  const auto qsos = submission::submitted_qsos(contest, options, warnings);
  ASSERT_EQ(qsos.size(), 1u);
  EXPECT_EQ(qsos[0].date, "1993-06-12");
  EXPECT_NE(submission::cabrillo_text(contest, options, qsos).find("Q1AW"), std::string::npos);
}

}  // namespace
