// The score: points by contest, grids multiplying all bands, the recount
// after log changes and the summary screen.
#include "score/score.h"

#include <gtest/gtest.h>

#include "edit/recount_totals.h"
#include "harness/logger_run.h"
#include "logging/summary.h"

namespace {

using harness::Contest;
using kestrel::QsoRecord;

// `n` QSOs on a band, the first `grids` of them new grids.
std::vector<QsoRecord> qsos_on(const std::string& band, int n, int grids) {
  std::vector<QsoRecord> out;
  for (int i = 1; i <= n; ++i) {
    // The units digit comes first, so 1 gives FN10 and 12 gives FN21. The grids stay distinct up
    // to i = 99; beyond that i / 10 is no longer a digit.
    std::string grid =
        std::string("FN") + static_cast<char>('0' + i % 10) + static_cast<char>('0' + i / 10);
    // A new grid carries its number in two columns and its band, as in "FN101800 1 - 432"; a QSO
    // past the first `grids` ends in a blank instead.
    std::string field =
        grid + "1800" + (i <= grids ? (i < 10 ? " " : "") + std::to_string(i) + " - " + band : " ");
    out.push_back({band, field, "Q" + std::to_string(i) + "AB"});
  }
  return out;
}

std::vector<QsoRecord> joined(std::vector<QsoRecord> a, const std::vector<QsoRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Scores a log without any key being typed. The starting -1 tells a body that never ran from a
// real score of 0.
long long score_of(const Contest& contest, const std::vector<QsoRecord>& log) {
  long long score = -1;
  harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
    harness::fill_log(run, contest, log);
    // The contest's points have to be in place before the score is computed from them.
    kestrel::set_point_table(run.score, contest.code);
    kestrel::compute_score(run.log, run.score);
    score = run.score.score;
  });
  return score;
}

TEST(Score, PointsByContestTimesTheGridsOfAllBands) {
  // 10 QSOs and 2 grids on 432 and on 222 in the June party: 20 + 20 points, 4 grids.
  auto log = joined(qsos_on("432", 5, 2), qsos_on("222", 5, 2));
  // Five QSOs at 2 points on each band make 20 points, and 2 + 2 grids multiply them to 80.
  EXPECT_EQ(score_of({}, log), 80);
  // UHF contest: 144 earns nothing but its grids still multiply.
  Contest uhf{"1993 August UHF Contest", "08/07", "3", 3, ""};
  // The two 432 QSOs earn 3 points each, and the multiplier is the 3 grids of 144 plus the 1 of
  // 432.
  EXPECT_EQ(score_of(uhf, joined(qsos_on("144", 4, 3), qsos_on("432", 2, 1))), 6 * 4);
  // 144 Sprint: only its band earns points.
  Contest sprint{"1993 ARRL 144 MHz Sprint", "04/12", "6", 5, "144"};
  // Three 144 QSOs earn 1 point each; the two grids on 50 still count in the multiplier of 4.
  EXPECT_EQ(score_of(sprint, joined(qsos_on("144", 3, 2), qsos_on("50", 2, 2))), 3 * 4);
  // A code outside the table: no points at all.
  Contest odd{"1993 Odd", "06/12", "12", 0, ""};
  EXPECT_EQ(score_of(odd, qsos_on("144", 3, 3)), 0);
}

TEST(Score, RecountRebuildsCountsOfBandsInUseAndSkipsRepeatedNumbers) {
  auto log = qsos_on("144", 4, 2);
  log.push_back({"144", "EM101900 2 - 144", "Q9ZZ"});   // a repeated number counts once
  log.push_back({"0432", "FN011900 1 - 432", "Q8ZZ"});  // matched by its numeric value
  log.push_back({"", "FN011900 1 - 432", "Q7ZZ"});      // matches no band
  harness::LoggerRun r = harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
    harness::fill_log(run, {}, log);
    // A wrong value in every slot shows whether the recount starts afresh or adds to what was
    // there.
    run.log.qso_count.fill(99);
    run.log.band_in_use[4] = 1;
    // A band not in use has to come out as 0 rather than keep its 99.
    run.log.band_in_use[1] = 0;
    con::locate(run.console, 3, 1);
    kestrel::recount_totals(run);
  });
  // Four generated QSOs and the one with the repeated number: it counts as a QSO but leaves the
  // grids at 2.
  EXPECT_EQ(r.run->log.qso_count[2], 5);
  EXPECT_EQ(r.run->log.grid_count[2], 2);
  EXPECT_EQ(r.run->log.qso_count[4], 1);
  EXPECT_EQ(r.run->log.grid_count[4], 1);
  EXPECT_EQ(r.run->log.qso_count[1], 0);
  EXPECT_FALSE(r.program.script_ended) << "the recount waits for no key";
}

TEST(Score, SummaryScreenShowsBandsInUseTotalsAndScore) {
  auto log = joined(qsos_on("432", 5, 2), qsos_on("222", 5, 2));
  // The one key answers the wait at the foot of the summary, so this run shows what is left after
  // it.
  harness::LoggerRun r = harness::run_logger({}, con::Script{}.type("x"), [&](kestrel::Run& run) {
    harness::fill_log(run, {}, log);
    kestrel::set_point_table(run.score, "2");
    kestrel::show_summary(run);
    con::print(run.console, "after");
  });
  ASSERT_FALSE(r.program.script_ended);
  EXPECT_EQ(r.program.text_at(1, 1, 5), "after") << "the screen is cleared after the key";
  // With no key to give, this run stops at the wait and leaves the summary on the screen to be
  // read.
  harness::LoggerRun shown = harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
    harness::fill_log(run, {}, log);
    kestrel::set_point_table(run.score, "2");
    kestrel::show_summary(run);
  });
  const harness::ProgramRun& p = shown.program;
  EXPECT_EQ(p.line(2), "Band          QSOs          QSO Pts.      Grids         Points");
  EXPECT_EQ(p.line(3), std::string(62, '-'));
  EXPECT_EQ(p.line(4), " 222           5             10            2             20");
  EXPECT_EQ(p.line(5), " 432           5             10            2             20");
  // The total is 20 points times 4 grids, not the sum of the two band figures, which would be 40.
  EXPECT_EQ(p.line(7), " Totals        10            20            4             80");
  EXPECT_EQ(p.row(9).substr(19, 15), "Score =      80");
  EXPECT_EQ(p.text_at(11, 15, 25), " Hit any key to continue ");
  EXPECT_EQ(p.cell(11, 15).fg, 0);
  EXPECT_EQ(p.cell(11, 15).bg, 7);
}

// The band is flagged by hand so that a log with no QSOs still has a row to show. With one band
// row instead of two, the score moves up from row 9 to row 8.
TEST(Score, SummaryOfALogWithoutQsosShowsZeros) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
    harness::fill_log(run, {}, {});
    run.log.band_in_use[2] = 1;
    kestrel::show_summary(run);
  });
  EXPECT_EQ(r.program.line(4), " 144           0             0             0             0");
  EXPECT_EQ(r.program.row(8).substr(19, 15), "Score =       0");
}

}  // namespace
