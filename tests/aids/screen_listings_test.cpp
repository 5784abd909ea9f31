// SC and SCR: the last 15 QSOs, the whole log 20 a screen, and the short
// logs for which they show nothing.
#include "print/screen_listings.h"

#include <gtest/gtest.h>

#include "aids/aids_fixture.h"
#include "harness/logger_run.h"

namespace {

// `all` picks between the whole log (true) and the last 15 QSOs (false). An empty script stops the
// run at the first key wait, which leaves that screen up for the checks.
harness::LoggerRun listing(int qsos, bool all, con::Script script) {
  return harness::run_logger({}, std::move(script), [=](kestrel::Run& run) {
    harness::fill_log(run, {}, aids_fixture::qsos(qsos));
    kestrel::screen_listing(run, all);
  });
}

bool screen_blank(const harness::LoggerRun& r) {
  for (int row = 1; row <= con::kRows; ++row) {
    if (!r.program.line(row).empty()) return false;
  }
  return true;
}

// Checks the colours of the bar's first cell and of the cell to its left, which must still be
// blue, so the bar starts exactly at `col`. `col` must therefore be at least 2.
void expect_bar(const harness::LoggerRun& r, int row, int col, const std::string& text) {
  EXPECT_EQ(r.program.text_at(row, col, static_cast<int>(text.size())), text);
  EXPECT_EQ(r.program.cell(row, col).bg, con::kWhite);
  EXPECT_EQ(r.program.cell(row, col).fg, con::kBlack);
  EXPECT_EQ(r.program.cell(row, col - 1).bg, con::kBlue);
}

// With 16 QSOs the first, Q1AB, drops out and Q2AB opens the list on row 5; the fifteenth line
// falls on row 19.
TEST(LastQsos, ListsTheFifteenMostRecentOldestFirst) {
  harness::LoggerRun r = listing(16, false, con::Script{});  // the script ends at the key wait
  EXPECT_EQ(r.program.line(1), "             Last 15 QSOs");
  EXPECT_EQ(r.program.line(3), "    Band   Time    Call         Grid   # New Grid");
  EXPECT_EQ(r.program.line(5), "    144    1802    Q2AB         FN02");
  EXPECT_EQ(r.program.line(6), "    144    1803    Q3AB         FN03");
  EXPECT_EQ(r.program.line(7), "    144    1804    Q4AB         FN04    2 - 144");
  EXPECT_EQ(r.program.line(19), "    144    1816    Q16AB        FN16    6 - 144");
  EXPECT_EQ(r.program.line(20), "");
  expect_bar(r, 22, 14, " Hit any key ");
}

TEST(LastQsos, AKeyReturnsWithTheScreenCleared) {
  harness::LoggerRun r = listing(15, false, con::Script{}.key("x"));
  EXPECT_FALSE(r.program.script_ended);
  // The key was read, so the listing did wait, and 15 QSOs are already enough for it.
  EXPECT_TRUE(r.program.backend->script_done());
  EXPECT_TRUE(screen_blank(r));
}

// Too short a log: only a cleared screen, no key is waited for.
TEST(ScreenListings, ShortLogsShowNothing) {
  struct Case {
    int qsos;
    bool all;
  };
  // The limits differ: the last-15 list needs 15 QSOs, the whole log is listed from 14. With an
  // empty script, script_ended staying false proves that no key was asked for.
  for (Case c : {Case{14, false}, Case{13, false}, Case{13, true}}) {
    harness::LoggerRun r = listing(c.qsos, c.all, con::Script{});
    EXPECT_FALSE(r.program.script_ended) << c.qsos << " QSOs, all " << c.all;
    EXPECT_TRUE(screen_blank(r)) << c.qsos << " QSOs, all " << c.all;
  }
}

// QSO n of a page stands on row n + 2, so the 14th is on row 16. The closing bar comes two rows
// below the last QSO.
TEST(AllQsos, FourteenQsosOnOneScreen) {
  harness::LoggerRun r = listing(14, true, con::Script{});
  EXPECT_EQ(r.program.line(1), "QSO #    Band   Time    Call         Grid   # New Grid");
  EXPECT_EQ(r.program.line(3), " 1       144    1801    Q1AB         FN01    1 - 144");
  EXPECT_EQ(r.program.line(16), " 14      144    1814    Q14AB        FN14");
  EXPECT_EQ(r.program.line(17), "");
  expect_bar(r, 18, 14, " Hit any key ");
}

// Twenty QSOs fill rows 3 to 22. The pause offers two bars on row 24, unlike the single bar that
// ends the listing.
TEST(AllQsos, PausesAfterTwentyLines) {
  harness::LoggerRun r = listing(25, true, con::Script{});
  EXPECT_EQ(r.program.line(22), " 20      144    1820    Q20AB        FN20");
  EXPECT_EQ(r.program.line(23), "");
  expect_bar(r, 24, 5, " Hit any key ");
  expect_bar(r, 24, 30, " Hit [ Enter ] to Quit ");
}

TEST(AllQsos, AnyKeyTurnsThePageAndEnterQuits) {
  // Next page: the titles again, QSOs 21 to 25, then the last " Hit any key ".
  harness::LoggerRun next = listing(25, true, con::Script{}.key("x"));
  EXPECT_EQ(next.program.line(1), "QSO #    Band   Time    Call         Grid   # New Grid");
  EXPECT_EQ(next.program.line(3), " 21      144    1821    Q21AB        FN21");
  // QSO 25 is the fifth of its page, so it is on row 7. The numbering runs on across pages while
  // the rows start again at 3.
  EXPECT_EQ(next.program.line(7), " 25      144    1825    Q25AB        FN25    9 - 144");
  expect_bar(next, 9, 14, " Hit any key ");

  // Enter at the pause returns at once with the screen cleared; the closing bar and its key wait
  // are skipped, or the script would have run out.
  harness::LoggerRun quit = listing(25, true, con::Script{}.enter());
  EXPECT_FALSE(quit.program.script_ended);
  EXPECT_TRUE(screen_blank(quit));
}

// The pause comes after the twentieth line whether or not more QSOs follow. The key then brings up
// the titles alone, with the closing bar on row 4, and a second key is still waited for.
TEST(AllQsos, ExactlyTwentyShowAnEmptyPageBeforeTheEnd) {
  harness::LoggerRun r = listing(20, true, con::Script{}.key("x"));
  EXPECT_EQ(r.program.line(1), "QSO #    Band   Time    Call         Grid   # New Grid");
  EXPECT_EQ(r.program.line(3), "");
  expect_bar(r, 4, 14, " Hit any key ");
}

}  // namespace
