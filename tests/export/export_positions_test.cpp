// kestrel-export --positions: a multi-operator station's LOG files as one
// submission, every position's QSOs in time order, a station worked on one
// band at two positions scored once.
#include <gtest/gtest.h>

#include "export_fixture.h"

namespace export_test {
namespace {

std::string log_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\"" + line + "\"\r\n";
  return text;
}

const std::vector<std::string> kHeader = {"1993 June QSO Party", "06/12", "2"};

harness::Files station_logs() {
  std::vector<std::string> a = kHeader, b = kHeader;
  for (const char* f : {"144", "FN201802 1 - 144", "Q1AW", "144", "FN311830 2 - 144", "Q3CC"})
    a.push_back(f);
  // B logs Q1AW on 144 too (both were new where logged), and on 432.
  for (const char* f : {"144", "FN201815 ", "Q1AW", "432", "FN201820 1 - 432", "Q1AW", "432",
                        "EM101840 2 - 432", "Q5EE"})
    b.push_back(f);
  return {{"A.LOG", log_text(a)}, {"B.LOG", log_text(b)}, {"NAME.DAT", fixture("NAME.DAT")}};
}

TEST(ExportPositions, OneSubmissionOfEveryPositionInTimeOrder) {
  const ExportRun r = run_export(station_logs(), {"--positions", "A", "B"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string cabrillo = r.dir->read("A.CBR");
  EXPECT_NE(cabrillo.find("CATEGORY-OPERATOR: MULTI-OP\r\n"), std::string::npos);
  const std::string lines[] = {
      "QSO:   144 PH 1993-06-12 1802 Q1ZZ          FN31   Q1AW          FN20\r\n",
      "QSO:   144 PH 1993-06-12 1815 Q1ZZ          FN31   Q1AW          FN20\r\n",
      "QSO:   432 PH 1993-06-12 1820 Q1ZZ          FN31   Q1AW          FN20\r\n",
      "QSO:   144 PH 1993-06-12 1830 Q1ZZ          FN31   Q3CC          FN31\r\n",
      "QSO:   432 PH 1993-06-12 1840 Q1ZZ          FN31   Q5EE          EM10\r\n",
  };
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = cabrillo.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << cabrillo;
    at = found + line.size();
  }
  // Q1AW on 144 once: 2 QSOs on 144 (1 point each) and 2 on 432 (2 points
  // each), 2 grids on 144 and 2 on 432: 6 x 4.
  EXPECT_NE(cabrillo.find("CLAIMED-SCORE: 24\r\n"), std::string::npos) << cabrillo;
  EXPECT_NE(r.out.find("A.CBR: 5 QSOs, claimed score 24\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  position A: 2 QSOs\n  position B: 3 QSOs\n"), std::string::npos) << r.out;
}

TEST(ExportPositions, RefusalsAndTheOperatorCategory) {
  harness::Files other = station_logs();
  other["C.LOG"] = log_text({"1993 Sept VHF QSO Party", "09/11", "4"});
  const ExportRun mixed = run_export(other, {"--positions", "A", "C"});
  EXPECT_EQ(mixed.status, 1);
  EXPECT_NE(mixed.err.find("C.LOG: contest"), std::string::npos) << mixed.err;
  EXPECT_EQ(run_export(station_logs(), {"--positions", "--rover", "A", "B"}).status, 2);
  EXPECT_EQ(run_export(station_logs(), {"--net", "127.0.0.1:4222", "A"}).status, 2);
  EXPECT_EQ(run_export(station_logs(), {"--net-credentials", "x", "A"}).status, 2);
  const ExportRun checklog =
      run_export(station_logs(), {"--positions", "--operator", "CHECKLOG", "A", "B"});
  ASSERT_EQ(checklog.status, 0) << checklog.err;
  EXPECT_NE(checklog.dir->read("A.CBR").find("CATEGORY-OPERATOR: CHECKLOG"), std::string::npos);
  // Without --positions the export is a single operator's, as ever.
  const ExportRun alone = run_export(station_logs(), {"A"});
  EXPECT_NE(alone.dir->read("A.CBR").find("CATEGORY-OPERATOR: SINGLE-OP"), std::string::npos);
}

}  // namespace
}  // namespace export_test
