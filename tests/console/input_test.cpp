// Keyboard input, menus, confirmations, pauses and the clock, driven by
// key scripts and the fake clock.
#include <gtest/gtest.h>

#include "harness/program_run.h"

namespace {

// Each test hands a key script and a start time to start(), which builds a scripted backend and
// then a console reading from it. Calls such as read_line or pause take their keys from that
// script and move the fake clock, so results are checked on the screen, in the backend's clock or
// in the next key. start() must come first, since both pointers are empty until then.
struct Input : ::testing::Test {
  std::unique_ptr<con::ScriptedBackend> backend;
  std::unique_ptr<con::Console> c;
  void start(con::Script script, double clock = harness::default_clock()) {
    backend = std::make_unique<con::ScriptedBackend>(std::move(script), clock);
    c = std::make_unique<con::Console>(*backend);
  }
};

TEST_F(Input, ReadLineEchoesHandlesBackspaceAndEndsTheLine) {
  // The two-byte key needs its explicit length, as a plain literal would end at the zero byte. It
  // adds nothing to the line: "fn2x" loses its x and gains 0, giving "fn20".
  start(con::Script{}.type("fn2x").backspace().type("0").key(std::string("\0H", 2)).enter());
  con::locate(*c, 3, 5);
  EXPECT_EQ(con::read_line(*c, "Grid "), "fn20");
  EXPECT_EQ(con::row_text(c->screen, 3).substr(0, 14), "    Grid fn20 ");
  EXPECT_EQ(c->screen.row, 4);
  EXPECT_EQ(c->screen.col, 1);
}

TEST_F(Input, QuestionVariantPrintsQuestionMark) {
  start(con::Script{}.line("x"));
  con::read_line_q(*c, "Enter correct call sign ");
  EXPECT_EQ(con::row_text(c->screen, 1).substr(0, 27), "Enter correct call sign ? x");
}

TEST_F(Input, MenuIgnoresKeysOutOfRangeAndNotOffered) {
  // 0 and 9 lie outside 1 to 3, the letters are no numbers and the predicate refuses 2, so the
  // first key accepted is 3.
  start(con::Script{}.type("0a2x9").type("3"));
  EXPECT_EQ(con::menu_choice(*c, 1, 3, [](int v) { return v != 2; }), 3);
}

TEST_F(Input, YesOnlyForY) {
  start(con::Script{}.type("y").type("n").line("Y").line("yes").enter());
  EXPECT_TRUE(con::yes_key(*c));
  EXPECT_FALSE(con::yes_key(*c));
  EXPECT_TRUE(con::yes_line(*c, "? "));
  EXPECT_FALSE(con::yes_line(*c, "? "));
  EXPECT_FALSE(con::yes_line(*c, "? "));
}

TEST_F(Input, CheckedFieldAsksAgainSilently) {
  start(con::Script{}.line("FN2").line("FN20"));
  EXPECT_EQ(con::read_checked(*c, "Grid ", [](const std::string& s) { return s.size() == 4; }),
            "FN20");
  // The first Enter moved on to row 2, and the prompt stands there again with no message between.
  EXPECT_EQ(con::row_text(*&c->screen, 2).substr(0, 9), "Grid FN20");
}

TEST_F(Input, PauseAcrossMidnightLastsTheSameInterval) {
  // Four seconds from 23:59:58.5 end at 00:00:02.5 the next day, where a count of seconds since
  // midnight has started again.
  double start_clock = con::utc_epoch(1993, 6, 12, 23, 59, 58.5);
  start(con::Script{}.idle(10), start_clock);
  con::pause(*c, 4, true);
  EXPECT_NEAR(backend->now() - start_clock, 4.0, 0.01);
}

TEST_F(Input, ScriptWaitsUntilATimeOfDayAlsoPastMidnight) {
  start(con::Script{}.until_time(0, 0, 5).type("k").until_time(0, 0, 7).type("j"),
        con::utc_epoch(1993, 6, 12, 23, 59, 50));
  EXPECT_EQ(con::wait_key(*c), "k");
  EXPECT_EQ(con::date_text(*c), "06-13-1993");
  EXPECT_EQ(con::time_text(*c), "00:00:05");
  EXPECT_EQ(con::wait_key(*c), "j");
  EXPECT_EQ(con::time_text(*c), "00:00:07");
}

TEST_F(Input, KeyEndsThePauseAndIsConsumed) {
  start(con::Script{}.idle(1.5).type("k").type("z"));
  // The key arrives after 1.5 of the 4 seconds and ends the pause; the next wait gets z, so k was
  // used up.
  double t0 = backend->now();
  con::pause(*c, 4, true);
  EXPECT_NEAR(backend->now() - t0, 1.5, 0.01);
  EXPECT_EQ(con::wait_key(*c), "z");
}

TEST_F(Input, PauseWithoutKeyLeavesTypedKeysWaiting) {
  start(con::Script{}.type("k"));
  con::pause(*c, 2, false);
  EXPECT_EQ(con::wait_key(*c), "k");
}

TEST_F(Input, IdlePollWakesEverySecondAndClockTextsAreUtc) {
  start(con::Script{}.idle(3), con::utc_epoch(2026, 1, 5, 7, 8, 9.5));
  EXPECT_EQ(con::date_text(*c), "01-05-2026");
  EXPECT_EQ(con::time_text(*c), "07:08:09");
  EXPECT_EQ(con::poll_key(*c), "");
  EXPECT_EQ(con::time_text(*c), "07:08:10");
  // The poll ends just past the full second: 25200 + 480 + 10 = 25690, plus about 2 ms.
  EXPECT_NEAR(con::seconds_since_midnight(*c), 7 * 3600 + 8 * 60 + 10.002, 0.001);
  EXPECT_EQ(con::clock_year(*c), 2026);
}

TEST_F(Input, PrintoutDateLineNamesTheMonthOfTheClock) {
  const char* months[] = {"Jan",  "Feb", "March", "April", "May", "June",
                          "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};
  for (int month = 1; month <= 12; ++month) {
    // The day runs from 29 in January down to 18 in December, so each date exists; February gets
    // the 28th.
    start(con::Script{}, con::utc_epoch(1999, month, 30 - month, 23, 59, 59));
    EXPECT_EQ(con::month_and_year(*c), std::string(months[month - 1]) + " 1999");
  }
  EXPECT_EQ(con::month_name(0), "");
  EXPECT_EQ(con::month_name(13), "");
}

TEST_F(Input, TonesAreRecorded) {
  start(con::Script{});
  con::error_beep(*c);
  con::alarm_tones(*c);
  std::vector<con::ToneRecord> want{{600, 5}, {600, 10}, {700, 10}, {800, 12}};
  EXPECT_EQ(backend->tones(), want);
}

TEST(ScriptRun, EndsCleanlyWhenTheScriptRunsOut) {
  harness::ProgramRun run = harness::run_program(
      [](con::Console& c) {
        con::print(c, "Hello");
        con::wait_key(c);
        // The script holds one key, so this second wait finds none and ends the run, with the
        // screen still there to check.
        con::wait_key(c);
        return 0;
      },
      {}, con::Script{}.type("a"));
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(run.text_at(1, 1, 5), "Hello");
}

}  // namespace
