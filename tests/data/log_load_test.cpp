// Loading a LOG file: the records read, the per-band totals, the UTC day
// index and printout position, and the files the logger must not log into.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/beam_file.h"
#include "data/log_file.h"
#include "harness/logger_run.h"
#include "startup/startup_steps.h"

namespace {

using kestrel::QsoRecord;

// These three lines fill the three fields of record 1, so the first QSO of a file is record 2 and
// the last of n QSOs is record n + 1.
const std::vector<std::string> kHeader{"1993 June QSO Party", "06/12", "2"};

// A LOG file's bytes: the header and the QSO records.
std::string log_bytes(const std::vector<QsoRecord>& qsos,
                      std::vector<std::string> header = kHeader) {
  // The header is a by-value copy, so appending leaves kHeader as it was. Each QSO adds three
  // lines in the order band, grid and time, call; the refusal tests below cut files between these
  // lines.
  for (const QsoRecord& q : qsos) header.insert(header.end(), {q.band, q.grid_time, q.call});
  return harness::quoted_lines(header);
}

// `n` QSOs on 144 MHz a minute apart from 1800, each a new grid.
std::vector<QsoRecord> minute_qsos(int n) {
  // With i = 61 the field is "FN61190162 - 144": grid FN61, time 1901, grid number 62. The number
  // goes back to 1 after 99 so that it stays two characters wide.
  std::vector<QsoRecord> qsos;
  for (int i = 0; i < n; ++i) {
    char field[64];
    std::snprintf(field, sizeof field, "FN%02d%02d%02d%2d - 144", i % 100, 18 + i / 60, i % 60,
                  i % 99 + 1);
    qsos.push_back({"144", field, "Q" + std::to_string(i) + "AA"});
  }
  return qsos;
}

// One finished load: the harness's view of the program with the tables it left, and the last QSO
// record as it stood right after loading.
struct Loaded {
  harness::LoggerRun r;
  int last_record = 0;
};

// The script has no keys, so a load that stops to ask for one runs out of script there, which the
// refusal test checks as script_ended. The result of load_log is not looked at here.
Loaded load(const std::string& bytes) {
  Loaded out;
  out.r = harness::run_logger({{"TEST.LOG", bytes}}, con::Script{}, [&](kestrel::Run& run) {
    run.settings.log_file_name = "TEST.LOG";
    kestrel::load_log(run);
    out.last_record = kestrel::last_qso_record(run.log);
  });
  return out;
}

TEST(LogLoad, ReadsEveryRecordAndCountsEachBand) {
  Loaded l = load(log_bytes({{"144", "FN311802 1 - 144", "Q1AW"},
                             {"432", "FN311820 1 - 432", "Q1AW"},
                             {"144", "FN311830 ", "Q3ABC/FN31"},
                             {"144", "FN201840 2 - 144", "Q2XY"},
                             // hand-edited: the marker repeats the number reached
                             {"144", "FN211850 2 - 144", "Q4ZZ"},
                             {"50", "EM101900 1 - 50", "QA5XYZ"}}));
  const kestrel::LogTables& log = l.r.run->log;
  // Six QSOs after the header in record 1 make 7 the last record.
  EXPECT_EQ(l.last_record, 7);
  EXPECT_EQ(log.records[1].band, "1993 June QSO Party");
  EXPECT_EQ(log.records[7].call, "QA5XYZ");
  EXPECT_EQ(log.records[4].grid_time, "FN311830 ");
  EXPECT_EQ(log.qso_count[1], 1);
  EXPECT_EQ(log.qso_count[2], 4);
  EXPECT_EQ(log.qso_count[4], 1);
  // Four QSOs on 144 MHz but two grids: the field without a marker adds none, and the repeated
  // number 2 leaves the count at 2 even though FN21 is a new text. The count follows the markers,
  // not the grids.
  EXPECT_EQ(log.grid_count[2], 2);
  EXPECT_EQ(log.grid_count[4], 1);
  EXPECT_EQ(log.band_in_use[3], 0);
  EXPECT_EQ(log.band_in_use[4], 1);
  EXPECT_EQ(l.r.program.line(2), "Please wait");
  EXPECT_EQ(l.r.program.line(4), "TEST.LOG being evaluated for QSO and grid totals...");
}

// A text editor that strips trailing blanks leaves a QSO that was not new in
// its grid as grid and time alone; only a new grid's field is longer than 9
// characters, so neither that field nor a cut-short one raises the count.
TEST(LogLoad, AFieldWithoutItsTrailingBlankIsNoNewGrid) {
  for (const std::string field : {"FN311835", "FN31", "FN"}) {
    Loaded l = load(log_bytes({{"144", "FN311802 1 - 144", "Q1AW"},
                               {"144", "FN201820 2 - 144", "Q2XY"},
                               {"144", field, "Q4ZZ"}}));
    // The QSO itself still counts, however little is left of its field.
    EXPECT_EQ(l.r.run->log.qso_count[2], 3) << field;
    EXPECT_EQ(l.r.run->log.grid_count[2], 2) << field;
  }
}

TEST(LogLoad, OldBandName220CountsOnBandIndex3) {
  Loaded l =
      load(log_bytes({{"144", "FN311802 1 - 144", "Q1AW"}, {"220", "FN311810 1 - 220", "Q1AW"}}));
  const kestrel::LogTables& log = l.r.run->log;
  // The table takes over the name the file uses, so index 3 reads 220 after this load.
  EXPECT_EQ(log.band_mhz[3], 220);
  EXPECT_EQ(log.qso_count[3], 1);
  EXPECT_EQ(log.grid_count[3], 1);
}

TEST(LogLoad, PrintoutPositionAt50QsosToAPage) {
  struct Case {
    int qsos, page, line;
  };
  for (Case c :
       {Case{0, 1, 7}, Case{49, 1, 56}, Case{50, 2, 7}, Case{51, 2, 8}, Case{9999, 200, 56}}) {
    Loaded l = load(log_bytes(minute_qsos(c.qsos)));
    EXPECT_EQ(l.last_record, c.qsos + 1);
    EXPECT_EQ(l.r.run->printout.page, c.page) << c.qsos;
    EXPECT_EQ(l.r.run->printout.page_line, c.line) << c.qsos;
    EXPECT_EQ(l.r.run->log.qso_count[2], c.qsos);
  }
}

TEST(LogLoad, UtcDayIndexCountsRollOversUpToThree) {
  auto qsos_at = [](const std::vector<std::string>& times) {
    std::vector<QsoRecord> qsos;
    // The 0005 QSO is on another band, so the roll-over must be seen in file order and not band by
    // band.
    for (const std::string& t : times)
      qsos.push_back({t == "0005" ? "432" : "144", "FN31" + t + " ", "Q1AW"});
    return qsos;
  };
  struct Case {
    std::vector<std::string> times;
    int day;
  };
  // The day starts at 1 and rises when a time is earlier than the one before it. In the last case
  // 2350-0005 gives 2, 2300-0100 gives 3, and 2330-0001 would give 4 but stays at the limit.
  for (const Case& c : {Case{{"2300", "2359"}, 1}, Case{{"2350", "0005"}, 2},
                        Case{{"2350", "0005", "2300", "0100"}, 3},
                        Case{{"2350", "0005", "2300", "0100", "2330", "0001"}, 3}}) {
    Loaded l = load(log_bytes(qsos_at(c.times)));
    EXPECT_EQ(l.r.run->printout.utc_day, c.day) << c.times.size();
  }
}

// A file the QSO table cannot hold whole is reported, left as it is, and
// the program ends instead of logging into part of it.
TEST(LogLoad, RefusesAFileItCannotHoldWhole) {
  // One QSO more than the table holds.
  std::string full = log_bytes(minute_qsos(10000));
  struct Case {
    std::string bytes;
    std::string why, what;
  };
  // The first file lacks the call of its third QSO. The second lacks the header's third line, and
  // its run of blanks is not counted as a line. The third is both too long and cut short: the
  // message names the excess, and the count of what was not read covers both.
  for (const Case& c : {
           Case{log_bytes(minute_qsos(2)) + "\"144\"\r\n\"FN201805 \"\r\n",
                "TEST.LOG ends in the middle of a record.",
                "Read: the header and 2 QSOs.  Not read: the last 2 lines."},
           Case{"\"1993 June QSO Party\"\r\n\"06/12\"\r\n" + std::string(100, ' '),
                "TEST.LOG ends in the middle of a record.",
                "Read: no complete record.  Not read: the last 2 lines."},
           Case{full + "\"144\"\r\n", "TEST.LOG holds 10000 QSOs; the logger holds 9999.",
                "Read: the header and 9999 QSOs.  Not read: 1 QSO and the last 1 line."},
       }) {
    Loaded l = load(c.bytes);
    const harness::ProgramRun& p = l.r.program;
    EXPECT_TRUE(p.script_ended);  // waiting at "Hit any key"
    // Byte for byte the same, so the refusal wrote nothing back, not even a tidied ending.
    EXPECT_EQ(p.file("TEST.LOG"), c.bytes);
    EXPECT_EQ(p.tones(), (std::vector<con::ToneRecord>{{600, 5}}));
    EXPECT_NE(p.screen_dump().find(c.why), std::string::npos) << p.screen_dump();
    EXPECT_NE(p.screen_dump().find(c.what), std::string::npos) << p.screen_dump();
    EXPECT_NE(p.screen_dump().find("The file has not been changed."), std::string::npos);
  }
}

TEST(LogLoad, UnreadableFileIsReportedAndEndsTheProgram) {
  // The scripted key answers the wait after the message, so load_log comes back and its false can
  // be checked.
  harness::LoggerRun r = harness::run_logger({}, con::Script{}.key("x"), [](kestrel::Run& run) {
    std::filesystem::create_directory("TEST.LOG");  // opens, but does not read
    run.settings.log_file_name = "TEST.LOG";
    EXPECT_FALSE(kestrel::load_log(run));
  });
  EXPECT_NE(r.program.screen_dump().find("TEST.LOG cannot be read from disk."), std::string::npos);
}

TEST(LogFile, ShortFileHoldsAQsoOnlyWithAWholeRecordAfterTheHeader) {
  harness::TempDir dir;
  const std::string header = log_bytes({});
  struct Case {
    std::string bytes;
    bool holds;
  };
  // Three lines are the header alone and two more are still no record; only the sixth line
  // completes a QSO.
  for (const Case& c :
       {Case{header, false}, Case{header + "\"144\"\r\n\"FN31\"\r\n", false},
        Case{log_bytes({{"50", "FN311802 ", "Q1A"}}), true}, Case{"garbage", false}}) {
    dir.write("T.LOG", c.bytes);
    EXPECT_EQ(kestrel::log_holds_a_qso(dir.path() + "/T.LOG"), c.holds) << c.bytes;
  }
}

TEST(BeamFile, ReadsPairsUpToTheTableSize) {
  std::vector<std::string> items;
  // Four pairs more than the table takes, so Q100 is the last one kept.
  for (int i = 0; i < 105; ++i)
    items.insert(items.end(), {"Q" + std::to_string(i), std::to_string(i)});
  struct Case {
    std::string bytes;
    size_t count;
    std::string last_call, last_heading;
  };
  // The middle file mixes a pair on two quoted lines, an unquoted pair on one line and a call at
  // the end of the file without a heading, which is kept with an empty one.
  for (const Case& c :
       {Case{"", 0, "", ""}, Case{"\"Q1AW\"\r\n\"45\"\r\nQ2XY,270\r\n\"Q3Z\"\r\n", 3, "Q3Z", ""},
        Case{harness::quoted_lines(items), 101, "Q100", "100"}}) {
    harness::LoggerRun r =
        harness::run_logger({{"BEAM.DAT", c.bytes}}, con::Script{},
                            [](kestrel::Run& run) { kestrel::read_beam_table(run.beams); });
    const std::vector<kestrel::BeamRecord>& beams = r.run->beams.records;
    ASSERT_EQ(beams.size(), c.count);
    // An empty table has no last record to look at.
    if (c.count == 0) continue;
    EXPECT_EQ(beams.back().call, c.last_call);
    EXPECT_EQ(beams.back().heading, c.last_heading);
    EXPECT_EQ(beams[1].call, c.count == 3 ? "Q2XY" : "Q1");
  }
}

}  // namespace
