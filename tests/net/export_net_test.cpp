// kestrel-export --net: the station's one submission from the stream, read
// with the export's own user.
#include <gtest/gtest.h>

#include "digital/journal.h"
#include "export/export_fixture.h"
#include "station_net_fixture.h"

namespace kestrel {
namespace {

TEST(ExportNet, OneSubmissionFromTheStream) {
  harness::NatsServer server(harness::sample_authorization());
  TestPosition a("6M", server.url(), {"6M", "pw-6M", ""});
  TestPosition b("2M", server.url(), {"2M", "pw-2M", ""});
  a.save("144", "Q1AW", "FN201802 1 - 144");
  b.save("144", "Q1AW", "FN201803 ");  // the same station at both positions
  b.save("432", "Q1AW", "FN201810 1 - 432");
  a.save("144", "Q3CC", "FN311830 2 - 144");
  ASSERT_TRUE(wait_until(
      [&] { return qsos_to_send(*a.net, *a.log) == 0 && qsos_to_send(*b.net, *b.log) == 0; },
      {&a, &b}));

  harness::Files files = export_test::june_log();  // its header and NAME.DAT
  harness::TempDir keys;
  const std::string credentials = harness::write_credentials(keys, "export", "pw-EXPORT");
  const export_test::ExportRun r = export_test::run_export(
      files, {"--net", server.url(), "--net-credentials", credentials, "JUNE93"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string cabrillo = r.dir->read("JUNE93.CBR");
  EXPECT_NE(cabrillo.find("CATEGORY-OPERATOR: MULTI-OP\r\n"), std::string::npos);
  const std::string lines[] = {
      "QSO:   144 PH 1993-06-12 1802 Q1ZZ          FN31   Q1AW          FN20\r\n",
      "QSO:   144 PH 1993-06-12 1803 Q1ZZ          FN31   Q1AW          FN20\r\n",
      "QSO:   432 PH 1993-06-12 1810 Q1ZZ          FN31   Q1AW          FN20\r\n",
      "QSO:   144 PH 1993-06-12 1830 Q1ZZ          FN31   Q3CC          FN31\r\n",
  };
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = cabrillo.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << cabrillo;
    at = found + line.size();
  }
  // 2 QSOs on 144 and one on 432 (2 points): 4 points, 3 grids.
  EXPECT_NE(r.out.find("JUNE93.CBR: 4 QSOs, claimed score 12\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  position 2M: 2 QSOs\n  position 6M: 2 QSOs\n"), std::string::npos)
      << r.out;

  const export_test::ExportRun wrong =
      export_test::run_export(files, {"--net", server.url(), "JUNE93"});  // no credentials: refused
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.err.find("kestrel-export: "), std::string::npos);
}

// A QSO logged from WSJT-X goes out as DG, as it does from the position's
// LOG file, and the category counts it: known from the journal beside BASE
// (the position's own directory, A's QSO sent without its mode) or from the
// stream (B's). B's QSO typed with the rig on CW goes out as CW.
TEST(ExportNet, AQsoLoggedFromWsjtxGoesOutAsDigital) {
  harness::NatsServer server(harness::sample_authorization());
  TestPosition a("6M", server.url(), {"6M", "pw-6M", ""});
  TestPosition b("2M", server.url(), {"2M", "pw-2M", ""});
  a.save("144", "Q1AW", "FN201802 1 - 144");
  b.save("432", "Q3CC", "FN311805 1 - 432", "D:MSK144");
  b.save("432", "Q4DD", "FN411810 2 - 432", "R:CW");
  ASSERT_TRUE(wait_until(
      [&] { return qsos_to_send(*a.net, *a.log) == 0 && qsos_to_send(*b.net, *b.log) == 0; },
      {&a, &b}));

  JournalEntry logged{{}, DigitalOutcome::kLogged, "Q1AW", "144", "1802"};
  logged.qso.call = "Q1AW";
  logged.qso.grid = "FN20";
  logged.qso.mode = "FT8";
  logged.qso.frequency_hz = 144'174'000;
  harness::Files files = export_test::june_log();
  files["JUNE93.DIG"] = journal_header_text() + journal_record_text(logged);
  harness::TempDir keys;
  const std::string credentials = harness::write_credentials(keys, "export", "pw-EXPORT");
  const export_test::ExportRun r = export_test::run_export(
      files, {"--net", server.url(), "--net-credentials", credentials, "JUNE93"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string cabrillo = r.dir->read("JUNE93.CBR");
  EXPECT_NE(
      cabrillo.find("QSO:   144 DG 1993-06-12 1802 Q1ZZ          FN31   Q1AW          FN20\r\n"),
      std::string::npos)
      << cabrillo;
  EXPECT_NE(cabrillo.find("QSO:   432 DG 1993-06-12 1805 Q1ZZ          FN31   Q3CC          FN31"),
            std::string::npos)
      << cabrillo;
  EXPECT_NE(cabrillo.find("QSO:   432 CW 1993-06-12 1810 Q1ZZ          FN31   Q4DD          FN41"),
            std::string::npos)
      << cabrillo;
  EXPECT_NE(cabrillo.find("CATEGORY-MODE: MIXED\r\n"), std::string::npos) << cabrillo;
}

}  // namespace
}  // namespace kestrel
