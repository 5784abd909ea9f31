// kestrel-export: the Cabrillo and ADIF files of a fixture log compared whole,
// the band tokens, the dates inside the contest period, rovers, and the errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/export_fixture.h"
#include "harness/logger_run.h"
#include "logging/summary.h"
#include "records.h"
#include "score/score.h"
#include "submission.h"

namespace {

using export_test::ExportRun;
using export_test::fixture;
using export_test::june_log;
using export_test::run_export;

TEST(Export, CabrilloOfTheFixtureLog) {
  ExportRun r = run_export(june_log(), {"june93"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.dir->read("JUNE93.CBR"), fixture("JUNE93.CBR"));
  // The counts of the summary screen, and the best DX from FN31PR: Q2XY's
  // FN20 at 236 km beats FN42 at 165 on 144.
  EXPECT_EQ(r.out,
            "JUNE93.CBR: 11 QSOs, claimed score 135\n"
            "  MHz  QSOs  Grids  Best DX\n"
            "   50     1      1  QA5XYZ        EM10  2501 km\n"
            "  144     7      5  Q2XY          FN20   236 km\n"
            "  222     1      1  Q2XY          FN20   236 km\n"
            "  432     1      1  Q1AW          FN31    35 km\n"
            " 1296     1      1  Q2XY          FN20   236 km\n");
  EXPECT_EQ(r.err, "");
}

// The DISTANCE fields of the fixture were checked against Hamlib's qrb from
// FN31PR: FN31 35.18 km, FN30 138.85, FN41 144.29, FN42 164.94, FN20 235.66,
// EM10 2501.26.
TEST(Export, AdifOfTheFixtureLog) {
  ExportRun r = run_export(june_log(), {"--adif", "--mode", "cw", "JUNE93"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.dir->read("JUNE93.ADI"), fixture("JUNE93.ADI"));
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "JUNE93.ADI: 11 QSOs, claimed score 135");
}

TEST(Export, DistancesFromTheStationGrid) {
  // Two 2m QSOs due west and due east of FN31, and one in FN31.
  const std::string log =
      harness::quoted_lines({"1993 Contest", "06/12", "2", "144", "FN211800 1 - 144", "Q2XY", "144",
                             "FN411801 2 - 144", "Q1AB", "432", "FN311802 1 - 432", "Q1AW"});
  struct Case {
    std::string name_dat_grid;
    std::vector<std::string> args;
    std::vector<std::string> fields;  // MY_GRIDSQUARE and DISTANCE of each record
    std::string table;
  } cases[] = {
      // Of equal distances the first worked is the best DX.
      {"FN31",
       {},
       {"<MY_GRIDSQUARE:4>FN31 <DISTANCE:3>167", "<MY_GRIDSQUARE:4>FN31 <DISTANCE:3>167",
        "<MY_GRIDSQUARE:4>FN31 <DISTANCE:1>0"},
       "  144     2      2  Q2XY          FN21   167 km\n"
       "  432     1      1  Q1AW          FN31     0 km\n"},
      {"FN31",
       {"--grid", "fn31pr"},
       {"<MY_GRIDSQUARE:6>FN31PR <DISTANCE:3>192", "<MY_GRIDSQUARE:6>FN31PR <DISTANCE:3>144",
        "<MY_GRIDSQUARE:6>FN31PR <DISTANCE:2>35"},
       "  144     2      2  Q2XY          FN21   192 km\n"
       "  432     1      1  Q1AW          FN31    35 km\n"},
      // Six characters that are no locator: the first four, as on the
      // Cabrillo lines.
      {"FN31P7",
       {},
       {"<MY_GRIDSQUARE:4>FN31 <DISTANCE:3>167", "<MY_GRIDSQUARE:4>FN31 <DISTANCE:3>167",
        "<MY_GRIDSQUARE:4>FN31 <DISTANCE:1>0"},
       "  144     2      2  Q2XY          FN21   167 km\n"
       "  432     1      1  Q1AW          FN31     0 km\n"},
      // A hand-edited grid gives no distance rather than a wrong one.
      {"FN3",
       {},
       {"<MY_GRIDSQUARE:3>FN3", "<MY_GRIDSQUARE:3>FN3", "<MY_GRIDSQUARE:3>FN3"},
       "  144     2      2\n"
       "  432     1      1\n"
       "No distances: the station grid \"FN3\" is not a locator\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--adif", "L"});
    ExportRun r = run_export(
        {{"L.LOG", log},
         {"NAME.DAT", harness::quoted_lines({"Q1ZZ", "", "", "", c.name_dat_grid, "", "WMA"})}},
        args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string adif = r.dir->read("L.ADI");
    std::vector<std::string> fields;
    for (size_t at = adif.find("<MY_GRID"); at != std::string::npos;
         at = adif.find("<MY_GRID", at + 1)) {
      fields.push_back(adif.substr(at, adif.find(" <STATION", at) - at));
    }
    EXPECT_EQ(fields, c.fields) << c.name_dat_grid;
    EXPECT_EQ(r.out, "L.ADI: 3 QSOs, claimed score 12\n  MHz  QSOs  Grids  Best DX\n" + c.table)
        << c.name_dat_grid;
  }
}

// With the journal of digital QSOs beside the log: the QSOs it shows were
// logged from WSJT-X go out as DG with their own mode and frequency; one
// edited since (Q1AW on 432, four minutes off), a duplicate and one after
// logging ended do not match.
TEST(Export, MixedLogWithTheJournalOfDigitalQsos) {
  harness::Files files = june_log();
  files["JUNE93.DIG"] = fixture("JUNE93.DIG");
  ExportRun cabrillo = run_export(files, {"june93"});
  ASSERT_EQ(cabrillo.status, 0) << cabrillo.err;
  EXPECT_EQ(cabrillo.dir->read("JUNE93.CBR"), fixture("JUNE93_MIXED.CBR"));
  ExportRun adif = run_export(files, {"--adif", "june93"});
  ASSERT_EQ(adif.status, 0) << adif.err;
  EXPECT_EQ(adif.dir->read("JUNE93.ADI"), fixture("JUNE93_MIXED.ADI"));
  ExportRun digital = run_export(files, {"--mode", "DG", "june93"});
  EXPECT_NE(digital.dir->read("JUNE93.CBR").find("CATEGORY-MODE: DIGI\r\n"), std::string::npos)
      << "all digital";
}

// A journal record that names no mode: the QSO was still made from WSJT-X, so
// its Cabrillo line says DG, but its ADIF record names no mode it never had.
TEST(Export, DigitalQsoWithoutAModeGetsNoneMadeUp) {
  const std::string no_mode = "<MODE:3>FT8 ";
  harness::Files files = june_log();
  files["JUNE93.DIG"] = fixture("JUNE93.DIG");
  files["JUNE93.DIG"].erase(files["JUNE93.DIG"].find(no_mode), no_mode.size());
  ExportRun cabrillo = run_export(files, {"june93"});
  ASSERT_EQ(cabrillo.status, 0) << cabrillo.err;
  EXPECT_EQ(cabrillo.dir->read("JUNE93.CBR"), fixture("JUNE93_MIXED.CBR"));
  ExportRun adif = run_export(files, {"--adif", "june93"});
  ASSERT_EQ(adif.status, 0) << adif.err;
  std::string expected = fixture("JUNE93_MIXED.ADI");
  expected.erase(expected.find(no_mode), no_mode.size());
  EXPECT_EQ(adif.dir->read("JUNE93.ADI"), expected);
}

TEST(Export, ClaimedScoreEqualsTheSummaryScreen) {
  std::vector<std::string> items = con::parse_items(fixture("JUNE93.LOG"));
  std::vector<kestrel::QsoRecord> qsos;
  for (size_t i = 3; i + 2 < items.size(); i += 3)
    qsos.push_back({items[i], items[i + 1], items[i + 2]});
  harness::LoggerRun summary = harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
    harness::fill_log(run, {}, qsos);
    kestrel::set_point_table(run.score, "2");
    kestrel::show_summary(run);
  });
  std::string shown;
  for (int r = 1; r <= con::kRows; ++r) {
    std::string line = summary.program.line(r);
    if (line.find("Score = ") != std::string::npos) shown = line.substr(line.find("=") + 1);
  }
  ASSERT_FALSE(shown.empty()) << summary.program.screen_dump();
  ExportRun r = run_export(june_log(), {"JUNE93"});
  EXPECT_NE(r.out.find("claimed score " +
                       std::to_string(static_cast<long long>(con::numeric_value(shown)))),
            std::string::npos)
      << r.out << " vs" << shown;
}

TEST(Export, BandTokens) {
  struct Case {
    double mhz;
    const char* token;
    const char* adif;
  } cases[] = {{50, "50", "6m"},       {144, "144", "2m"},     {220, "222", "1.25m"},
               {222, "222", "1.25m"},  {432, "432", "70cm"},   {903, "902", "33cm"},
               {1296, "1.2G", "23cm"}, {2304, "2.3G", "13cm"}, {3456, "3.4G", "9cm"},
               {5760, "5.7G", "6cm"},  {10368, "10G", "3cm"},  {24000, "24G", "1.25cm"}};
  for (const Case& c : cases) {
    EXPECT_EQ(submission::band_token_of(c.mhz), c.token) << c.mhz;
    EXPECT_EQ(submission::adif_band_of(c.mhz), c.adif) << c.mhz;
  }
}

using Qsos = std::vector<std::pair<std::string, std::string>>;  // band, hhmm

std::string log_of(const std::string& code, const std::string& start, const Qsos& qsos) {
  std::vector<std::string> fields{"1993 Contest", start, code};
  for (const auto& [band, time] : qsos) {
    fields.insert(fields.end(), {band, "FN20" + time + " ", "Q1AW"});
  }
  return harness::quoted_lines(fields);
}

// The band token, date and time of each QSO line, in file order.
std::vector<std::string> qso_lines_of(const std::string& cabrillo) {
  std::vector<std::string> lines;
  for (const std::string& line : export_test::qso_lines_in(cabrillo))
    lines.push_back(export_test::band_token_of_line(line) + " " + line.substr(14, 15));
  return lines;
}

TEST(Export, DatesStayInsideTheContestPeriod) {
  // A June log typed in after the contest band by band: 144, 432, then 1296
  // first worked on the second day, then 50.
  const Qsos by_band = {{"144", "1805"},  {"144", "2200"}, {"144", "0030"}, {"144", "1500"},
                        {"432", "1810"},  {"432", "2300"}, {"432", "1600"}, {"1296", "1400"},
                        {"1296", "1410"}, {"50", "2000"},  {"50", "2100"}};
  const std::string period = "outside the contest period 1993-06-13 1800 to 1993-06-15 0259; ";
  struct Case {
    const char* code;
    const char* start;
    Qsos qsos;
    std::vector<std::string> args;
    std::vector<std::string> lines;  // band, date and time of the QSO lines
    std::string error;
  } cases[] = {
      // In order of entry a time earlier than the one before starts the
      // next day, across a month end.
      {"1",
       "01/31",
       {{"144", "2300"}, {"144", "0100"}, {"432", "0200"}, {"144", "0030"}},
       {},
       {"144 1993-01-31 2300", "144 1993-02-01 0100", "432 1993-02-01 0200", "144 1993-02-02 0030"},
       ""},
      // The band-by-band log in order of entry: 432's 1600 falls on the third
      // day, after the end.
      {"2",
       "06/13",
       by_band,
       {},
       {},
       "QSO 7 (432 at 1600) would be dated 1993-06-15, " + period +
           "if the log was entered band by band, use --day-change-by-band"},
      // By band: 1296 starts on the second day, its 1400 being before the
      // start on the first; the lines go in time order.
      {"2",
       "06/13",
       by_band,
       {"--day-change-by-band"},
       {"144 1993-06-13 1805", "432 1993-06-13 1810", "50 1993-06-13 2000", "50 1993-06-13 2100",
        "144 1993-06-13 2200", "432 1993-06-13 2300", "144 1993-06-14 0030", "1.2G 1993-06-14 1400",
        "1.2G 1993-06-14 1410", "144 1993-06-14 1500", "432 1993-06-14 1600"},
       ""},
      // 50 was worked on Sunday evening.
      {"2",
       "06/13",
       by_band,
       {"--day-change-by-band", "--band-start", "50=14"},
       {"144 1993-06-13 1805", "432 1993-06-13 1810", "144 1993-06-13 2200", "432 1993-06-13 2300",
        "144 1993-06-14 0030", "1.2G 1993-06-14 1400", "1.2G 1993-06-14 1410",
        "144 1993-06-14 1500", "432 1993-06-14 1600", "50 1993-06-14 2000", "50 1993-06-14 2100"},
       ""},
      {"2",
       "06/13",
       by_band,
       {"--day-change-by-band", "--band-start", "432=14"},
       {},
       "QSO 7 (432 at 1600) would be dated 1993-06-15, " + period +
           "give the band's first day with --band-start 432=DAY"},
      {"2",
       "06/13",
       by_band,
       {"--day-change-by-band", "--band-start", "50=16"},
       {},
       "--band-start 50=16: 16 is not a day of the contest (13, 14 or 15)"},
      {"2",
       "06/13",
       by_band,
       {"--day-change-by-band", "--band-start", "2304=13"},
       {},
       "--band-start 2304=13: the log has no 2304 QSOs"},
      // Before the start.
      {"2",
       "06/13",
       {{"144", "1759"}},
       {},
       {},
       "QSO 1 (144 at 1759) would be dated 1993-06-13, " + period +
           "if the log was entered band by band, use --day-change-by-band"},
      // The UHF contest ends at 1400 on Sunday.
      {"3",
       "08/07",
       {{"432", "1400"}, {"432", "0900"}, {"432", "1401"}},
       {},
       {},
       "QSO 3 (432 at 1401) would be dated 1993-08-08, outside the contest period 1993-08-07 "
       "1400 to 1993-08-08 1400; if the log was entered band by band, use --day-change-by-band"},
      // A Sprint evening from the east coast to Hawaii.
      {"6",
       "04/12",
       {{"144", "2300"}, {"144", "0859"}},
       {},
       {"144 1993-04-12 2300", "144 1993-04-13 0859"},
       ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("L");
    ExportRun r = run_export(
        {{"L.LOG", log_of(c.code, c.start, c.qsos)}, {"NAME.DAT", fixture("NAME.DAT")}}, args);
    const std::string context = c.code + std::string(" ") + c.start + " " + c.error;
    if (c.error.empty()) {
      EXPECT_EQ(r.status, 0) << context << r.err;
      EXPECT_EQ(qso_lines_of(r.dir->read("L.CBR")), c.lines) << context;
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(r.status, 1) << context;
      EXPECT_EQ(r.err, "kestrel-export: " +
                           (c.error.rfind("--", 0) == 0 ? c.error : "L.LOG: " + c.error) + "\n");
      EXPECT_FALSE(r.dir->exists("L.CBR")) << context;
    }
  }
}

// A call typed with a letter of the screen's own character set (an E with
// an accent is byte 0x90 in the LOG file) is no call the sponsor's robot
// or other logging software can read: the export names the QSO to mend
// and writes neither file.
TEST(Export, ACallOutsideAsciiIsToldAndNothingWritten) {
  const harness::Files files{
      {"D.LOG", harness::quoted_lines(
                    {"1993 June QSO Party", "06/12", "2", "144", "FN201800 1 - 144", "Q1\x90W"})},
      {"NAME.DAT", fixture("NAME.DAT")}};
  for (const auto& [args, output] :
       {std::pair<std::vector<std::string>, std::string>{{"D"}, "D.CBR"},
        {{"--adif", "D"}, "D.ADI"}}) {
    const ExportRun r = run_export(files, args);
    EXPECT_NE(r.status, 0) << output;
    EXPECT_NE(r.err.find("D.LOG: QSO 1 (band \"144\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("outside ASCII; change it in log editing"), std::string::npos) << r.err;
    EXPECT_FALSE(r.dir->exists(output));
  }
}

// A time the clock never shows (minute 60, hour 24: log editing and
// after-the-contest entry take any four digits) is no time the sponsor can
// check a QSO at: the export names the QSO to mend instead of writing it.
TEST(Export, ATimeNoClockShowsIsToldAndNothingWritten) {
  for (const char* field : {"FN201860 1 - 144", "FN202405 1 - 144"}) {
    const harness::Files files{
        {"D.LOG", harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144",
                                         "FN201800 1 - 144", "Q1AW", "144", field, "Q2AW"})},
        {"NAME.DAT", fixture("NAME.DAT")}};
    for (const auto& [args, output] :
         {std::pair<std::vector<std::string>, std::string>{{"D"}, "D.CBR"},
          {{"--adif", "D"}, "D.ADI"}}) {
      const ExportRun r = run_export(files, args);
      EXPECT_NE(r.status, 0) << field << " " << output;
      EXPECT_NE(r.err.find("D.LOG: QSO 2 (band \"144\""), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(" is no time of day (hhmm, 0000 to 2359); change it in log editing"),
                std::string::npos)
          << r.err;
      EXPECT_FALSE(r.dir->exists(output)) << field << " " << output;
    }
  }
}

TEST(Export, ErrorsGiveOneLineAndNoOutputFile) {
  struct Case {
    harness::Files files;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, {"NONE"}, "kestrel-export: NONE.LOG: no such LOG file in this directory\n"},
      {{{"D.LOG", "\"1993 x\"\r\n\"06/12\"\r\n\"2\"\r\n\"144\"\r\n"}},
       {"D"},
       "kestrel-export: D.LOG: damaged, 4 lines are not whole records of three\n"},
      {{{"D.LOG", harness::quoted_lines({"1993 x", "06/12", "2", "145", "FN201800 ", "Q1AW"})}},
       {"D"},
       "kestrel-export: D.LOG: damaged QSO 1 (band \"145\", \"FN201800 \", \"Q1AW\")\n"},
      // A grid the logger takes no longer: no multiplier, no distance, so
      // not sent unseen.
      {{{"D.LOG", harness::quoted_lines({"1993 x", "06/12", "2", "144", "FN201800 1 - 144", "Q1AW",
                                         "144", "ZZ991801 2 - 144", "Q2AW"})}},
       {"D"},
       "kestrel-export: D.LOG: QSO 2 (band \"144\", \"ZZ991801 2 - 144\", \"Q2AW\"): \"ZZ99\" is "
       "no grid square (two letters A to R, two digits)\n"},
      {{{"D.LOG",
         harness::quoted_lines({"1993 x", "06/12", "2", "144", "RR731800 1 - 144", "Q1AW"})}},
       {"D"},
       "kestrel-export: D.LOG: QSO 1 (band \"144\", \"RR731800 1 - 144\", \"Q1AW\"): \"RR73\" is "
       "no grid square (two letters A to R, two digits)\n"},
      {{{"D.LOG", harness::quoted_lines({"Contest", "6/12", "2"})}},
       {"D"},
       "kestrel-export: D.LOG: damaged header (\"Contest\", \"6/12\"): no contest year and start "
       "date\n"},
      {{{"E.LOG", log_of("2", "06/12", {})}, {"E.CBR", "old"}},
       {"E"},
       "kestrel-export: E.CBR already exists (use --force to replace it)\n"},
      {{}, {"--colour", "E"}, "kestrel-export: unknown option --colour (see --help)\n"},
      {{},
       {"--grid", "fn3", "E"},
       "kestrel-export: --grid needs a grid locator like FN31 or FN31PR (see --help)\n"},
      {{},
       {"--grid", "ZZ99", "E"},  // fields end at R
       "kestrel-export: --grid needs a grid locator like FN31 or FN31PR (see --help)\n"},
      {{},
       {"--grid", "RR73", "E"},  // a sign-off, not a square
       "kestrel-export: --grid needs a grid locator like FN31 or FN31PR (see --help)\n"},
      {{},
       {"--call", "q1\"zz", "E"},
       "kestrel-export: --call needs a call sign of letters, digits and / (see --help)\n"},
      {{}, {"--mode", "SSB", "E"}, "kestrel-export: unknown value SSB for --mode (see --help)\n"},
      {{},
       {"--band-start", "1296", "--day-change-by-band", "E"},
       "kestrel-export: --band-start needs BAND=DAY, e.g. 1296=14 (see --help)\n"},
      {{},
       {"--band-start", "1296=14", "E"},
       "kestrel-export: --band-start goes with --day-change-by-band (see --help)\n"},
      {{},
       {"../E"},
       "kestrel-export: BASENAME must be 1 to 8 characters of a plain file name, without "
       "extension\n"},
  };
  for (const Case& c : cases) {
    ExportRun r = run_export(c.files, c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.err, c.message);
    EXPECT_FALSE(r.dir->exists("D.CBR") || r.dir->exists("NONE.CBR"));
    if (c.files.count("E.CBR")) {
      EXPECT_EQ(r.dir->read("E.CBR"), "old");
    }
  }
  ExportRun forced = run_export(
      {{"E.LOG", log_of("2", "06/12", {})}, {"E.CBR", "old"}, {"NAME.DAT", fixture("NAME.DAT")}},
      {"--force", "E"});
  EXPECT_EQ(forced.status, 0);
  EXPECT_NE(forced.dir->read("E.CBR").find("START-OF-LOG: 3.0"), std::string::npos);
  ExportRun help = run_export({}, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--day-change-by-band"), std::string::npos);
}

// Any name the logger takes for a log is one the export takes: # and other
// characters of a plain file name too.
TEST(Export, LogNamedAsTheLoggerAllows) {
  for (const std::string name : {"W1AW#2", "93JUN&VH", "R1+FN31"}) {
    ExportRun r = run_export(
        {{name + ".LOG", fixture("JUNE93.LOG")}, {"NAME.DAT", fixture("NAME.DAT")}}, {name});
    ASSERT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.dir->read(name + ".CBR"), fixture("JUNE93.CBR")) << name;
  }
}

TEST(Export, SprintDefaultsToItsBandAndContestName) {
  ExportRun r =
      run_export({{"S.LOG", harness::quoted_lines({"1993 ARRL 903 MHz Sprint", "09/10", "9", "903",
                                                   "FN200130 1 - 903", "Q1AW"})},
                  {"NAME.DAT", fixture("NAME.DAT")}},
                 {"S"});
  std::string cbr = r.dir->read("S.CBR");
  EXPECT_NE(cbr.find("CONTEST: SPRINT-902\r\n"), std::string::npos) << cbr;
  EXPECT_NE(cbr.find("CATEGORY-BAND: 902\r\n"), std::string::npos);
  EXPECT_NE(cbr.find("QSO:   902 PH 1993-09-10 0130"), std::string::npos);
}

TEST(Export, CategoryBandValues) {
  // The QSO lines keep the frequency token of the band whatever the value.
  struct Case {
    const char* code;
    const char* band;  // of the one QSO
    std::vector<std::string> args;
    const char* value;
    const char* qso_token;
  } cases[] = {
      {"2", "50", {}, "ALL", "   50"},
      {"2", "50", {"--band", "6m"}, "6M", "   50"},
      {"2", "50", {"--band", "50"}, "6M", "   50"},
      {"2", "144", {"--band", "144"}, "2M", "  144"},
      {"2", "1296", {"--band", "1296"}, "1.2G", " 1.2G"},
      {"2", "144", {"--band", "light"}, "LIGHT", "  144"},
      {"2", "144", {"--band", "241G"}, "241G", "  144"},
      {"5", "50", {}, "6M", "   50"},
      {"6", "144", {}, "2M", "  144"},
      {"10", "1296", {}, "1.2G", " 1.2G"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("S");
    ExportRun r = run_export(
        {{"S.LOG", log_of(c.code, "06/13", {{c.band, "2300"}})}, {"NAME.DAT", fixture("NAME.DAT")}},
        args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string cbr = r.dir->read("S.CBR");
    EXPECT_NE(cbr.find("CATEGORY-BAND: " + std::string(c.value) + "\r\n"), std::string::npos)
        << c.code << " " << c.value << "\n"
        << cbr;
    EXPECT_NE(cbr.find("QSO: " + std::string(c.qso_token) + " PH"), std::string::npos) << cbr;
  }
  ExportRun refused = run_export({}, {"--band", "70", "S"});
  EXPECT_EQ(refused.err, "kestrel-export: unknown value 70 for --band (see --help)\n");
}

TEST(Export, StationFromNameDatOrTheCommandLine) {
  const std::string with_call_only =
      harness::quoted_lines({"Q1ZZ", "Pat Operator, Q1ZZ", "", "", "", "", "WMA"});
  struct Case {
    std::optional<std::string> name_dat;
    std::vector<std::string> args;
    std::string error;
    std::vector<std::string> lines;  // found in the Cabrillo log
  } cases[] = {
      {std::nullopt,
       {},
       "no station call sign and grid: NAME.DAT is not in this directory (give --call and "
       "--grid)",
       {}},
      {"", {}, "no station call sign and grid: NAME.DAT has none (give --call and --grid)", {}},
      {with_call_only, {}, "no station grid: NAME.DAT has none (give --grid)", {}},
      {std::nullopt,
       {"--call", "q9zz"},
       "no station grid: NAME.DAT is not in this directory (give --grid)",
       {}},
      {std::nullopt,
       {"--call", "q9zz", "--grid", "fn31pr"},
       "",
       {"CALLSIGN: Q9ZZ\r\n", "GRID-LOCATOR: FN31PR\r\n", " Q9ZZ          FN31   Q1AW"}},
      {with_call_only,
       {"--grid", "FN42"},
       "",
       {"CALLSIGN: Q1ZZ\r\n", "GRID-LOCATOR: FN42\r\n", " Q1ZZ          FN42   Q1AW",
        "NAME: Pat Operator\r\n"}},
  };
  for (const Case& c : cases) {
    harness::Files files{{"L.LOG", log_of("2", "06/13", {{"144", "1805"}})}};
    if (c.name_dat) files["NAME.DAT"] = *c.name_dat;
    std::vector<std::string> args = c.args;
    args.push_back("L");
    ExportRun r = run_export(files, args);
    if (!c.error.empty()) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "kestrel-export: " + c.error + "\n");
      EXPECT_FALSE(r.dir->exists("L.CBR"));
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string cbr = r.dir->read("L.CBR");
    for (const std::string& line : c.lines) {
      EXPECT_NE(cbr.find(line), std::string::npos) << line << "\n" << cbr;
    }
  }
}

TEST(Export, NameLineWithoutTheStationsOwnCall) {
  struct Case {
    const char* name_line;
    const char* call;
    const char* name;
  } cases[] = {
      {"Pat Operator, Q1ZZ", "Q1ZZ", "Pat Operator"},
      {"Pat Operator ,q1zz ", "Q1ZZ", "Pat Operator"},
      {"Pat Operator, Q2AB", "Q1ZZ", "Pat Operator, Q2AB"},  // the operator's own call
      {"Operator, Pat", "Q1ZZ", "Operator, Pat"},
      {"Pat Operator", "Q1ZZ", "Pat Operator"},
      {", Q1ZZ", "Q1ZZ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(submission::name_without_own_call(c.name_line, c.call), c.name) << c.name_line;
  }
}

}  // namespace

namespace {

// Four grid logs of rover Q1ZZ and its moves in R1.MOV: FN31, then FN32
// over midnight, then FN41 from 0200 on the second day with a 903 QSO, then
// FN43 first used at 1900 on the second day, and back in FN31 a day after
// its last QSO there, at a later time of day.
harness::Files rover_logs() {
  harness::Files files{{"NAME.DAT", fixture("NAME.DAT")}, {"R1.MOV", fixture("R1.MOV")}};
  for (const char* name : {"R1FN31.LOG", "R1FN32.LOG", "R1FN41.LOG", "R1FN43.LOG"})
    files[name] = fixture(name);
  return files;
}

TEST(Export, RoverGridLogsAsOneSubmission) {
  ExportRun cbr = run_export(rover_logs(), {"--rover", "r1fn31"});
  ASSERT_EQ(cbr.status, 0) << cbr.err;
  EXPECT_EQ(cbr.dir->read("R1FN31.CBR"), fixture("ROVER.CBR"));
  // Points 4 + 4 + 4 + 1, times 5 band-and-grid pairs plus 4 grids operated
  // from. The band lines count the QSOs of all grid logs, each QSO's
  // distance from the grid it was sent from.
  EXPECT_EQ(cbr.out,
            "R1FN31.CBR: 9 QSOs, claimed score 117\n"
            "  MHz  QSOs  Grids  Best DX\n"
            "  144     6      2  W1AW          FN42   199 km\n"
            "  432     2      2  W1AW          FN42   199 km\n"
            "  903     1      1  N1XYZ/R       FN42   111 km\n");
  EXPECT_EQ(cbr.err, "");
  ExportRun adi = run_export(rover_logs(), {"--rover", "--adif", "R1FN32"});
  ASSERT_EQ(adi.status, 0) << adi.err;
  EXPECT_EQ(adi.dir->read("R1FN32.ADI"), fixture("ROVER.ADI"));
  // Named one by one, in any order: the same QSO lines.
  ExportRun named = run_export(rover_logs(), {"--rover", "R1FN41", "R1FN43", "R1FN31", "R1FN32"});
  ASSERT_EQ(named.status, 0) << named.err;
  const std::string lines = fixture("ROVER.CBR").substr(fixture("ROVER.CBR").find("QSO: "));
  EXPECT_EQ(named.dir->read("R1FN41.CBR").substr(named.dir->read("R1FN41.CBR").find("QSO: ")),
            lines);
}

// One grid log of the rover exported alone: its QSOs went out from the grid
// its name ends in, not NAME.DAT's, and the export says so.
TEST(Export, OneRoverGridLogAloneIsSentFromItsGrid) {
  ExportRun r = run_export(rover_logs(), {"R1FN32"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string cabrillo = r.dir->read("R1FN32.CBR");
  EXPECT_NE(cabrillo.find(" Q1ZZ          FN32   "), std::string::npos) << cabrillo;
  EXPECT_EQ(cabrillo.find(" Q1ZZ          FN31"), std::string::npos) << cabrillo;
  EXPECT_EQ(r.err,
            "kestrel-export: R1FN32.LOG is a rover's log of grid FN32: its QSOs go out sent from "
            "FN32, not NAME.DAT's FN31PR (--rover exports the whole rover)\n");
  // With --grid, or for the grid log of NAME.DAT's own grid, nothing is changed.
  EXPECT_EQ(run_export(rover_logs(), {"--grid", "FN31", "R1FN32"}).err, "");
  EXPECT_EQ(run_export(rover_logs(), {"R1FN31"}).err, "");
}

// A QSO of a grid log's journal: its record as received and, unless it
// is still unsettled, its outcome naming the LOG record.
std::string journalled(
    const std::string& call, const std::string& band, const std::string& time,
    std::optional<kestrel::DigitalOutcome> outcome = kestrel::DigitalOutcome::kLogged) {
  kestrel::JournalEntry e{{}, kestrel::DigitalOutcome::kReceived, call, band, time};
  e.qso.call = call;
  e.qso.mode = "FT4";
  e.qso.frequency_hz = band == "432" ? 432'174'000 : 144'174'000;
  std::string bytes = kestrel::journal_record_text(e);
  if (!outcome) return bytes;
  e.outcome = *outcome;
  return bytes + kestrel::journal_record_text(e);
}

// Each grid log's journal sits beside it: its QSOs logged from WSJT-X go
// out as DG, and CATEGORY-MODE counts the QSOs of all grid logs. Only a
// logged outcome makes a QSO digital: not one still unsettled, nor a
// duplicate.
TEST(Export, RoverGridLogsWithTheirJournals) {
  const std::string header = kestrel::journal_header_text();
  harness::Files one_digital = rover_logs();
  one_digital["R1FN32.DIG"] =
      header + journalled("K1ABC", "432", "0010") +
      journalled("W1AW", "144", "2100", std::nullopt) +
      journalled("K1ABC", "144", "2330", kestrel::DigitalOutcome::kDuplicate);
  harness::Files all_digital = rover_logs();
  all_digital["R1FN31.DIG"] = header + journalled("W1AW", "144", "1830") +
                              journalled("W1AW", "432", "1900") +
                              journalled("K1ABC", "144", "2010");
  all_digital["R1FN32.DIG"] = header + journalled("W1AW", "144", "2100") +
                              journalled("K1ABC", "144", "2330") +
                              journalled("K1ABC", "432", "0010");
  all_digital["R1FN41.DIG"] =
      header + journalled("W1AW", "144", "0200") + journalled("N1XYZ/FN42", "903", "0230");
  all_digital["R1FN43.DIG"] = header + journalled("W1AW", "144", "1900");
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  };
  const std::string golden = fixture("ROVER.CBR");
  const struct {
    const char* name;
    harness::Files files;
    std::string cabrillo;
  } cases[] = {
      {"one digital QSO", one_digital,
       replaced(replaced(golden, "SSB", "MIXED"), "432 PH 1993-06-13 0010",
                "432 DG 1993-06-13 0010")},
      {"all digital", all_digital, replaced(replaced(golden, "SSB", "DIGI"), " PH ", " DG ")},
  };
  for (const auto& c : cases) {
    ExportRun cbr = run_export(c.files, {"--rover", "R1FN31"});
    ASSERT_EQ(cbr.status, 0) << c.name << ": " << cbr.err;
    EXPECT_EQ(cbr.dir->read("R1FN31.CBR"), c.cabrillo) << c.name;
  }
  ExportRun adi = run_export(one_digital, {"--rover", "--adif", "R1FN31"});
  const std::string adif = adi.dir->read("R1FN31.ADI");
  EXPECT_NE(
      adif.find("<TIME_ON:4>0010 <BAND:4>70cm <MODE:4>MFSK <SUBMODE:3>FT4 <FREQ:10>432.174000 "),
      std::string::npos)
      << adif;
  EXPECT_EQ(adif.find("<FREQ:10>144.174000"), std::string::npos) << "no other QSO is digital";
}

// Without R1.MOV each grid log is dated by its own times alone, as the
// warning says: FN43's first QSO goes on the first day that holds 1900, and
// the return to FN31 stays on the day of FN31's QSOs before it.
TEST(Export, RoverWithoutItsMovesFileDatesEachGridLogByItsTimes) {
  harness::Files files = rover_logs();
  files.erase("R1.MOV");
  harness::Files damaged = rover_logs();
  damaged["R1.MOV"] = harness::quoted_lines({"06-12-1993", "2045", "FN31"});
  for (const auto& [moves, warning] :
       {std::pair{files, "no such file"}, std::pair{damaged, "damaged"}}) {
    ExportRun r = run_export(moves, {"--rover", "R1FN31"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, std::string("kestrel-export: R1.MOV: ") + warning +
                         "; each grid log is dated by its own times alone\n");
    const std::string cbr = r.dir->read("R1FN31.CBR");
    EXPECT_NE(cbr.find("QSO:   432 PH 1993-06-12 1900 Q1ZZ/R        FN31   W1AW          FN42\r\n"
                       "QSO:   144 PH 1993-06-12 1900 Q1ZZ/R        FN43   W1AW          FN42\r\n"
                       "QSO:   144 PH 1993-06-12 2010 Q1ZZ/R        FN31   K1ABC         FN32\r\n"),
              std::string::npos)
        << cbr;
  }
}

TEST(Export, LimitedRoverLeavesOutItsQsosAbove432) {
  ExportRun r = run_export(rover_logs(), {"--rover", "--rover-category", "limited", "R1FN31"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string cbr = r.dir->read("R1FN31.CBR");
  EXPECT_NE(cbr.find("CATEGORY-STATION: ROVER-LIMITED\r\n"), std::string::npos);
  EXPECT_NE(cbr.find("CLAIMED-SCORE: 80\r\n"), std::string::npos) << "10 points times (4 + 4)";
  EXPECT_EQ(cbr.find("QSO:   902"), std::string::npos);
  EXPECT_EQ(r.err, "kestrel-export: 1 QSO above 432 MHz left out of a limited rover's log\n");
  ExportRun unlimited =
      run_export(rover_logs(), {"--rover", "--rover-category", "UNLIMITED", "R1FN31"});
  EXPECT_NE(unlimited.dir->read("R1FN31.CBR").find("CATEGORY-STATION: ROVER-UNLIMITED\r\n"),
            std::string::npos);
}

TEST(Export, RoverErrorsGiveOneLineAndNoOutputFile) {
  harness::Files mixed = rover_logs();
  mixed["R1FN32.LOG"] = log_of("4", "09/11", {});
  harness::Files other_year = rover_logs();
  std::string year = fixture("R1FN41.LOG");
  year.replace(year.find("1993"), 4, "1994");
  other_year["R1FN41.LOG"] = year;
  harness::Files other_start = rover_logs();
  std::string start = fixture("R1FN43.LOG");
  start.replace(start.find("06/12"), 5, "06/13");
  other_start["R1FN43.LOG"] = start;
  struct Case {
    harness::Files files;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {mixed,
       {"--rover", "R1FN31"},
       "kestrel-export: R1FN32.LOG: contest \"1993 Contest\" (code 4, from 09/11), not the \"1993 "
       "June QSO Party\" (code 2, from 06/12) of R1FN31.LOG\n"},
      {other_year,
       {"--rover", "R1FN31"},
       "kestrel-export: R1FN41.LOG: contest \"1994 June QSO Party\" (code 2, from 06/12), not the "
       "\"1993 June QSO Party\" (code 2, from 06/12) of R1FN31.LOG\n"},
      {other_start,  // the logger takes it for another contest's log too
       {"--rover", "R1FN31"},
       "kestrel-export: R1FN43.LOG: contest \"1993 June QSO Party\" (code 2, from 06/13), not the "
       "\"1993 June QSO Party\" (code 2, from 06/12) of R1FN31.LOG\n"},
      {rover_logs(),
       {"--rover", "R1FN31", "R1FN33"},
       "kestrel-export: R1FN33.LOG: no such LOG file in this directory\n"},
      {rover_logs(),
       {"--rover", "ROVER"},
       "kestrel-export: ROVER: a rover's base name ends in its grid (R1FN31), or name its grid "
       "logs one by one\n"},
      {rover_logs(),
       {"--rover-category", "LIMITED", "R1FN31"},
       "kestrel-export: --rover-category goes with --rover (see --help)\n"},
      {rover_logs(),
       {"--rover", "--rover-category", "ROVER", "R1FN31"},
       "kestrel-export: --rover-category needs LIMITED or UNLIMITED (see --help)\n"},
  };
  for (const Case& c : cases) {
    ExportRun r = run_export(c.files, c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.err, c.message);
    for (const char* out : {"R1FN31.CBR", "ROVER.CBR"}) EXPECT_FALSE(r.dir->exists(out));
  }
}

}  // namespace
