// kestrel-export dating each QSO from the journals beside the LOG file: a
// QSO saved in real time on the date of the QSO journal, a digital one at
// WSJT-X's time off, the others by the times; and a rover logged once as
// CALL/R and once as CALL/GRID on one band scored once.
#include <gtest/gtest.h>

#include "digital/journal.h"
#include "digital/qso_journal.h"
#include "digital/received_qso.h"
#include "export/export_fixture.h"

namespace {

using export_test::fixture;
using export_test::run_export;

int64_t utc(const char* date, const char* time) {
  return *kestrel::adif_date_time(date, time);
}

// "1993-06-12 1802 Q1AW" of each QSO line.
std::vector<std::string> qso_lines(const std::string& cabrillo) {
  std::vector<std::string> lines;
  for (const std::string& line : export_test::qso_lines_in(cabrillo)) {
    lines.push_back(line.substr(14, 15) + " " + line.substr(51, 13));
    while (!lines.back().empty() && lines.back().back() == ' ') lines.back().pop_back();
  }
  return lines;
}

TEST(ExportJournals, EachQsoDatedFromItsJournalRecordElseByTheTimes) {
  // A log created the evening before the contest (its start date 06/11, a
  // test QSO deleted since), then a day-long stop after the first night:
  // by the times alone every date is a day early and Q4DD's a day late.
  const std::string log =
      harness::quoted_lines({"1993 June QSO Party", "06/11", "2", "144", "FN311802 1 - 144", "Q1AW",
                             "144", "FN201815 2 - 144", "Q2XY", "432", "FN310130 1 - 432", "Q1AW",
                             "144", "FN421900 3 - 144", "Q4DD"});
  const std::vector<kestrel::JournalledQso> all = {
      {"Q1ZZ", "144", "FN31", utc("19930611", "201500"), 0, ""},  // the test QSO, deleted
      {"Q1AW", "144", "FN31", utc("19930612", "180244"), 0, ""},
      {"Q2XY", "144", "FN20", utc("19930612", "181509"), 0, ""},
      {"Q1AW", "432", "FN31", utc("19930613", "013002"), 0, ""},
      {"Q4DD", "144", "FN42", utc("19930613", "190000"), 0, ""},
  };
  struct Case {
    const char* what;
    std::vector<kestrel::JournalledQso> journal;
    std::vector<std::string> lines;
    std::string warning;
  } cases[] = {
      {"no journal: the times alone",
       {},
       {"1993-06-11 1802 Q1AW", "1993-06-11 1815 Q2XY", "1993-06-12 0130 Q1AW",
        "1993-06-12 1900 Q4DD"},
       ""},
      {"a journal left from last year's log of the same name",
       {{"Q1AW", "144", "FN31", utc("19920613", "180244"), 0, ""}},
       {"1993-06-11 1802 Q1AW", "1993-06-11 1815 Q2XY", "1993-06-12 0130 Q1AW",
        "1993-06-12 1900 Q4DD"},
       ""},
      {"the whole journal",
       all,
       {"1993-06-12 1802 Q1AW", "1993-06-12 1815 Q2XY", "1993-06-13 0130 Q1AW",
        "1993-06-13 1900 Q4DD"},
       "kestrel-export: T: 4 QSOs dated by the journals, not by the log's times (QSO 1, 144 at "
       "1802: 1993-06-12, not 1993-06-11)\n"},
      {"Q2XY changed in log editing since, and so by the times",
       {all[1], {"Q2XX", "144", "FN20", utc("19930612", "181509"), 0, ""}, all[3], all[4]},
       {"1993-06-11 1815 Q2XY", "1993-06-12 1802 Q1AW", "1993-06-13 0130 Q1AW",
        "1993-06-13 1900 Q4DD"},
       "kestrel-export: T: 3 QSOs dated by the journals, not by the log's times (QSO 1, 144 at "
       "1802: 1993-06-12, not 1993-06-11)\n"},
      {"only the QSO after the stop: the one date the times got wrong",
       {{"Q1AW", "144", "FN31", utc("19930611", "180244"), 0, ""},
        {"Q2XY", "144", "FN20", utc("19930611", "181509"), 0, ""},
        {"Q1AW", "432", "FN31", utc("19930612", "013002"), 0, ""},
        {"Q4DD", "144", "FN42", utc("19930613", "190000"), 0, ""}},
       {"1993-06-11 1802 Q1AW", "1993-06-11 1815 Q2XY", "1993-06-12 0130 Q1AW",
        "1993-06-13 1900 Q4DD"},
       "kestrel-export: T: 1 QSO dated by the journals, not by the log's times (QSO 4, 144 at "
       "1900: 1993-06-13, not 1993-06-12)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::Files files{{"T.LOG", log}, {"NAME.DAT", fixture("NAME.DAT")}};
    if (!c.journal.empty()) files["T.QSO"] = export_test::qso_journal_bytes(c.journal);
    export_test::ExportRun r = run_export(files, {"T"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(qso_lines(r.dir->read("T.CBR")), c.lines);
    EXPECT_EQ(r.err, c.warning);
  }
}

// A digital QSO logged late, after a stop: the logger logged Q1BB at 1000
// on the second day for a QSO WSJT-X ended at 0141 that night, and Q5EE at
// 0025 for one of 0003.
TEST(ExportJournals, ADigitalQsoGoesOutAtWsjtxsTimeOff) {
  const std::string log =
      harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                             "144", "FN200100 2 - 144", "Q2XY", "144", "FN422300 3 - 144", "Q3CC",
                             "144", "FN411000 4 - 144", "Q1BB", "144", "FN430025 5 - 144", "Q5EE"});
  const auto logged = [](const char* call, const char* grid, int64_t off, const char* log_time) {
    kestrel::ReceivedQso q{call, grid, "FT8", 144'174'000, "", "", "", off - 60, off};
    return kestrel::journal_record_text(
        {q, kestrel::DigitalOutcome::kLogged, call, "144", log_time});
  };
  harness::Files files{{"T.LOG", log}, {"NAME.DAT", fixture("NAME.DAT")}};
  const export_test::ExportRun refused = run_export(files, {"T"});
  EXPECT_EQ(refused.status, 1) << "by the times Q1BB is on 06-14 at 1000, after the contest";
  files["T.DIG"] = kestrel::journal_header_text() +
                   logged("Q1BB", "FN41", utc("19930613", "014159"), "1000") +
                   logged("Q5EE", "FN43", utc("19930614", "000310"), "0025");
  export_test::ExportRun r = run_export(files, {"T"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(qso_lines(r.dir->read("T.CBR")),
            (std::vector<std::string>{"1993-06-12 1802 Q1AW", "1993-06-13 0100 Q2XY",
                                      "1993-06-13 0141 Q1BB", "1993-06-13 2300 Q3CC",
                                      "1993-06-14 0003 Q5EE"}));
  EXPECT_EQ(r.err,
            "kestrel-export: T: 2 QSOs dated by the journals, not by the log's times (QSO 4, "
            "144 at 1000: 1993-06-13, not 1993-06-14)\n")
      << "Q5EE too: by the times on the 15th";
  export_test::ExportRun adif = run_export(files, {"--adif", "T"});
  EXPECT_NE(adif.dir->read("T.ADI").find("<CALL:4>Q1BB <QSO_DATE:8>19930613 <TIME_ON:4>0141 "),
            std::string::npos);
}

TEST(ExportJournals, ARoverTypedAsCallRAndFromWsjtxAsCallGridScoresOnce) {
  // June points: 1 on 144, 2 on 432. Q3ABC typed as Q3ABC/R in FN12 and
  // logged from WSJT-X as Q3ABC/FN12 on 144 is one station; in FN13, or on
  // 432, it is another QSO, and so is a fixed station's second QSO line.
  const std::string log = harness::quoted_lines(
      {"1993 June QSO Party", "06/12", "2", "144", "FN121802 1 - 144", "Q3ABC/R", "144",
       "FN121810 ", "Q3ABC/FN12", "144", "FN131900 2 - 144", "Q3ABC/FN13", "432",
       "FN121905 1 - 432", "Q3ABC/FN12", "432", "FN311910 2 - 432", "Q1AW"});
  export_test::ExportRun r = run_export({{"T.LOG", log}, {"NAME.DAT", fixture("NAME.DAT")}}, {"T"});
  ASSERT_EQ(r.status, 0) << r.err;
  // QSO points 2 + 2 x 2, times 4 grids.
  EXPECT_EQ(r.out.substr(0, r.out.find("  MHz")), "T.CBR: 5 QSOs, claimed score 24\n");
  EXPECT_NE(r.out.find("  144     2      2"), std::string::npos) << r.out;
  const std::string cbr = r.dir->read("T.CBR");
  EXPECT_NE(cbr.find("CLAIMED-SCORE: 24\r\n"), std::string::npos);
  // The duplicate's line stays, as any other, for the sponsor's check.
  EXPECT_EQ(qso_lines(cbr)[1], "1993-06-12 1810 Q3ABC/R");
}

}  // namespace
