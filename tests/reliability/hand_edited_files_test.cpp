// Files changed by hand in a text editor, with numbers no program writes:
// every reader takes them without undefined behaviour and reads only the
// digits the format has room for.
#include <gtest/gtest.h>

#include "harness/program_run.h"
#include "kestrel.h"
#include "submission.h"

namespace {

TEST(HandEditedFiles, ExportTakesAHugeContestCodeAndALongStartDate) {
  submission::ContestLog contest;
  kestrel::LogTables& log = *contest.log;
  log.records[kestrel::kHeaderRecord] = {"1993 June QSO Party", "06/12345678901234567890",
                                         "1" + std::string(80, '7')};
  kestrel::record_slot(log, kestrel::kFirstQsoRecord) = {"144", "FN311802 1 - 144", "Q1AW"};
  log.next_record = kestrel::kFirstQsoRecord + 1;
  EXPECT_EQ(submission::contest_name_of(log.records[kestrel::kHeaderRecord].call), "");

  submission::Options options;
  std::string error;
  const auto qsos = submission::submitted_qsos(contest, options, error);
  ASSERT_TRUE(qsos) << error;
  ASSERT_EQ(qsos->size(), 1u);
  EXPECT_EQ((*qsos)[0].date, "1993-06-12");
  EXPECT_NE(submission::cabrillo_text(contest, options, *qsos).find("Q1AW"), std::string::npos);
}

// A stray double quote typed into a LOG file by hand is read as part of an
// unquoted field; a log change saved afterwards must not write it inside
// the quotes of a field, where it would end the field early.
TEST(HandEditedFiles, AStrayQuoteIsNotWrittenBackInsideAField) {
  const std::string header = harness::quoted_lines({"1993 June QSO Party", "06/12", "2"});
  const std::string log = header + "144\r\nFN311802 1 - 144\r\nQ1AW\"\r\n" +
                          harness::quoted_lines({"432", "FN311805 1 - 432", "Q2XY"});
  // Retrieve it, delete Q2XY on 432 MHz in the log changes and save.
  con::Script keys = con::Script{}.enter().enter().line("t").type("1").type("2");
  keys.line("c").type("3").line("q2xy").line("432").idle(1).enter().line("y");
  harness::ProgramRun run = harness::run_program(kestrel::kestrel_main, {{"T.LOG", log}}, keys);
  EXPECT_EQ(run.file("T.BAK"), log);
  EXPECT_EQ(run.file("T.LOG"), header + harness::quoted_lines({"144", "FN311802 1 - 144", "Q1AW"}));
}

}  // namespace
