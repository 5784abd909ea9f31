// The summary sheet with its club lines and club sheet, the grid sheets'
// page rule, the QSO rate by hour and the equipment list from EQUIP.DAT.
#include <gtest/gtest.h>

#include "closing.h"
#include "print/print_fixture.h"
#include "print/print_lines.h"
#include "print/print_menu.h"

namespace {

using kestrel::QsoRecord;
using print_lines::lines_of;

harness::Contest june() {
  return {"1993 June QSO Party", "06/12", "2", 2, ""};
}

// Printer lines of the print menu `keys` (then 9) on a log; `adjust` may
// change the filled Run first.
std::vector<std::string> printout(const std::string& keys, const std::vector<QsoRecord>& qsos,
                                  const std::function<void(kestrel::Run&)>& adjust = {},
                                  const harness::Files& files = {},
                                  const harness::Contest& kind = print_fixture::contest()) {
  // `adjust` runs after fill and before the menu, so it can replace the station data or the log's
  // counters that fill has set up.
  harness::LoggerRun r =
      harness::run_logger(files, con::Script{}.type(keys).type("9"), [&](kestrel::Run& run) {
        print_fixture::fill(run, qsos, kind);
        if (adjust) adjust(run);
        kestrel::run_print_menu(run, false);
        kestrel::close_run(run);
      });
  // EXPECT rather than ASSERT, because a fatal assertion can be used only in a function that
  // returns void.
  EXPECT_FALSE(r.program.script_ended);
  return lines_of(r.program.printed());
}

// Only whole lines match, blanks at the end included, as in the club label without a name.
long count_of(const std::vector<std::string>& lines, const std::string& text) {
  return std::count(lines.begin(), lines.end(), text);
}

QsoRecord qso(const std::string& band, const std::string& grid_time,
              const std::string& call = "Q1AW") {
  return {band, grid_time, call};
}

TEST(SummarySheet, ClubLinesOnlyForTheJanuarySweepstakes) {
  const std::vector<QsoRecord> log{qso("144", "FN201800 1 - 144")};
  const auto june_lines = printout("2", log, {}, {}, june());
  EXPECT_EQ(count_of(june_lines, "    ARRL Affiliated Club: Pt. Oaks Radio Club"), 0);
  EXPECT_EQ(count_of(june_lines, "    Club participation ?    Yes"), 0);
  // In January the club label is printed even with no club, but the participation line needs a
  // name.
  const auto no_club = printout("2", log, [](kestrel::Run& run) { run.station.club = ""; });
  EXPECT_EQ(count_of(no_club, "    ARRL Affiliated Club: "), 1);
  EXPECT_EQ(count_of(no_club, "    Club participation ?    Yes"), 0);
}

TEST(SummarySheet, TheClubSheetComesOnlyWithTheFirstSummaryOfARun) {
  struct Case {
    const char* club;
    long sheets;
  };
  // Case does not matter and a full stop after PT is allowed, but a blank must come before OAKS.
  // What follows OAKS is free, so PT OAKSVILLE matches while PT.OAKS does not.
  for (const Case& k : {Case{"Pt. Oaks Radio Club", 1}, Case{"pt oaks amateur radio society", 1},
                        Case{"PT OAKSVILLE ARC", 1}, Case{"PT.OAKS", 0}, Case{"Oaks ARC", 0}}) {
    // Two summaries in one run. The operator line counted twice shows that both were printed, so a
    // count of 1 for the club sheet means the second summary left it out.
    const auto lines = printout("22", {qso("144", "FN201800 1 - 144")},
                                [&](kestrel::Run& run) { run.station.club = k.club; });
    EXPECT_EQ(count_of(lines, "    Tin Foxes:"), k.sheets) << k.club;
    EXPECT_EQ(count_of(lines, "    Single operator station EPA Section"), 2) << k.club;
  }
}

TEST(SummarySheet, AScoreOfAMillionOrMoreIsPrintedWhole) {
  // 300 QSOs on 1296 at 4 points and 900 grids: 1,080,000.
  const auto lines = printout("2", {qso("1296", "FN201800 1 - 1296")}, [](kestrel::Run& run) {
    // Slot 6 is 1296. Changing the counters directly saves building 300 QSOs, and the score
    // follows them: 300 x 4 = 1200 points, times 900 grids.
    run.log.qso_count[6] = 300;
    run.log.grid_count[6] = 900;
  });
  // The claimed score has thousands separators, while the TOTALS line gives the same number
  // without them.
  EXPECT_EQ(count_of(lines, "                        Claimed score =1,080,000"), 1);
  EXPECT_EQ(count_of(lines, "    TOTALS     300           1200          900           1080000 "),
            1);
}

TEST(GridSheets, ABandThatStartsOnAFullPageBreaksAfterItsFirstQso) {
  // 43 new grids on 50 MHz bring the page line to 55 with the band's totals.
  std::vector<QsoRecord> log;
  // The grids FN01 to FN43 are all different, so every QSO is a new grid and prints a line.
  // Numbers below 10 get a blank in front to fill the two places of the field.
  for (int n = 1; n <= 43; ++n) {
    const std::string grid =
        std::string("FN") + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
    log.push_back(qso("50", grid + "1800" + (n < 10 ? " " : "") + std::to_string(n) + " - 50"));
  }
  log.push_back(qso("144", "EM121900 ", "Q2B"));
  log.push_back(qso("144", "EM131901 1 - 144", "Q2C"));
  // Slot 4 is 432, marked as in use although the log has no QSO on it.
  const auto lines = printout("3", log, [](kestrel::Run& run) { run.log.band_in_use[4] = 1; });
  ASSERT_GT(lines.size(), 57u);
  EXPECT_EQ(lines[49], " Total QSOs =  43       Grids =   43 ");
  EXPECT_EQ(lines[53], " 144 MHz      Grid          # New Grids");
  EXPECT_EQ(lines[55], "\f") << "right after the first 144 record, which printed nothing";
  EXPECT_EQ(lines[56], "     144  MHz con't");
  EXPECT_EQ(lines[58], " Q2C          EM13 . . . . . . .   1 ");
  // Both 144 QSOs are counted, Q2B included, though only Q2C brought a grid and a line.
  EXPECT_EQ(lines[60], " Total QSOs =  2        Grids =    1 ");
  EXPECT_EQ(lines[67], " Total QSOs =  0        Grids =    0 ") << "432 in use without QSOs";
  EXPECT_EQ(lines.back(), "\f");
}

TEST(QsoRate, OneLineForEveryRunOfQsosInTheSameHour) {
  // The last hour of the day ends at 2400, not at 0000.
  const auto one = printout("8", {qso("144", "FN202359 ")});
  EXPECT_EQ(one[5], "         2300-2400    1 ");
  EXPECT_EQ(one[7], "         Total QSOs = 1 ");
  // Entered after the contest band by band: hour 18 comes back.
  const auto mixed =
      printout("8", {qso("144", "FN201800 "), qso("144", "FN201859 "), qso("144", "FN201900 "),
                     qso("432", "FN201805 "), qso("432", "FN200000 ")});
  // A line closes as soon as the hour changes, and an hour that returns gets a new line instead of
  // being added to the earlier one. Hour 18 therefore appears with 2 and again with 1, and the
  // total is 2 + 1 + 1 + 1 = 5.
  EXPECT_EQ(mixed[5], "         1800-1900    2 ");
  EXPECT_EQ(mixed[6], "         1900-2000    1 ");
  EXPECT_EQ(mixed[7], "         1800-1900    1 ");
  EXPECT_EQ(mixed[8], "         0000-0100    1 ");
  EXPECT_EQ(mixed[10], "         Total QSOs = 5 ");
  EXPECT_EQ(mixed.back(), "\f");
}

// A record is four quoted lines: band, TX, RX and antenna. The number in the TX line tells which
// record was printed.
std::string equipment(int records, const std::string& band) {
  std::string file;
  for (int i = 1; i <= records; ++i) {
    file += harness::quoted_lines(
        {band + " MHz", "TX: rig " + std::to_string(i), "RX: same", "Ant: Yagi"});
  }
  return file;
}

TEST(EquipmentList, ReadsAsFarAsTheTableAllowsAndPrintsTheFirstElevenOnly) {
  const std::vector<QsoRecord> log{qso("144", "FN201800 1 - 144")};
  const auto empty = printout("7", log, {}, {{"EQUIP.DAT", ""}});
  // An empty file still gives the heading and the form feed.
  EXPECT_EQ(empty, (std::vector<std::string>{"", "", "         Equipment list      QA3ABC", "", "",
                                             "\f"}));

  const auto many = printout("7", log, {}, {{"EQUIP.DAT", equipment(25, "144")}});
  // Five heading lines, eleven records of four fields and a blank line, and the form feed: 61
  // lines.
  ASSERT_EQ(many.size(), 5u + 11 * 5 + 1);
  // Index 56 is the second line of the eleventh record, after ten records of five lines.
  EXPECT_EQ(many[5 + 10 * 5 + 1], "TX: rig 11");

  // An incomplete last record keeps what it has.
  const std::string cut = equipment(1, "50") + harness::quoted_lines({"144 MHz", "TX: brick"});
  // The log has 144 MHz alone, and the complete 50 MHz record does not appear. The missing RX and
  // antenna of the cut record print as empty lines, so the record keeps its height of five lines.
  const auto partial = printout("7", log, {}, {{"EQUIP.DAT", cut}});
  EXPECT_EQ(partial, (std::vector<std::string>{"", "", "         Equipment list      QA3ABC", "",
                                               "", "144 MHz", "TX: brick", "", "", "", "\f"}));
}

}  // namespace
