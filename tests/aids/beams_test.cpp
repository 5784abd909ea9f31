// The beam-heading lookup with its box, and the screen note.
#include "aids/beams.h"

#include <gtest/gtest.h>

#include "harness/logger_run.h"

namespace {

// Checks the beam-heading box and the screen note by running each command in a scripted logger and
// comparing the screen rows and the run's state afterwards. The lookup tests share one small
// table, and both groups expect their frames on rows 16 to 18.
const std::string kTop = "\xC9" + std::string(32, '\xCD') + "\xBB";
const std::string kBottom = "\xC8" + std::string(32, '\xCD') + "\xBC";

kestrel::BeamTable beams() {
  // The second QA3XYZ, with 999, would show up if a later match won over the first.
  kestrel::BeamTable t;
  t.records = {
      {"Q1AW", "45"}, {"QA3XYZ", "123"}, {"QA3XYZ", "999"}, {"Q9NUL", ""}, {"QA3XYZ/FN01", "270"}};
  return t;
}

// At the prompt once the command panel has gone, where the box has its rows.
harness::LoggerRun lookup(const std::string& call) {
  return harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
    run.logging.top_offset = kestrel::kLoggingLayout.top_without_panel;
    run.beams = beams();
    kestrel::beam_lookup(run, call);
    // Drawing is a step of its own, taken only when the lookup has left the box marked to draw.
    if (run.aids.beam_box == kestrel::BeamBox::kToDraw) kestrel::draw_beam_box(run);
  });
}

TEST(BeamLookup, TheFirstMatchShowsItsHeadingInTheBox) {
  harness::LoggerRun r = lookup("QA3XYZ");
  EXPECT_EQ(r.run->aids.beam_box, kestrel::BeamBox::kShown);
  EXPECT_EQ(r.program.text_at(16, 3, 34), kTop);
  // The grave accent before the s, the degree sign after the heading.
  EXPECT_EQ(r.program.text_at(17, 3, 34), "\xBA QA3XYZ\x60s beam heading is 123\xF8  \xBA");
  EXPECT_EQ(r.program.text_at(18, 3, 34), kBottom);
  // Column 20 falls inside the word "heading", so this samples the colours of the text and not of
  // the frame.
  EXPECT_EQ(r.program.cell(17, 20).fg, con::kBrightWhite);
  EXPECT_EQ(r.program.cell(17, 20).bg, con::kBlue);
}

TEST(BeamLookup, AnEmptyHeadingIsFollowedByTheDegreeSign) {
  harness::LoggerRun r = lookup("Q9NUL");
  EXPECT_EQ(r.program.text_at(17, 3, 27), "\xBA Q9NUL\x60s beam heading is \xF8");
}

// The row holds 1 + 11 + 2 + 17 + 3 + 1 = 35 characters, more than the usual 32 between the sides,
// so the frame grows to 35 and no padding is left.
TEST(BeamLookup, ALongCallWidensTheBoxInsteadOfHidingTheHeading) {
  harness::LoggerRun r = lookup("QA3XYZ/FN01");
  EXPECT_EQ(r.program.line(17), "  \xBA QA3XYZ/FN01\x60s beam heading is 270\xF8\xBA");
  EXPECT_EQ(r.program.line(16), "  \xC9" + std::string(35, '\xCD') + "\xBB");
}

TEST(BeamLookup, NoMatchNoBlankCallAndNoPartialMatch) {
  for (std::string call : {"", "Q2XX", "QA3XY", "Q1AW/P"}) {
    harness::LoggerRun r = harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
      run.beams = beams();
      run.beams.records.push_back({"", "10"});  // a hand-edited record without a call
      // Starts from a box already shown, so that kNone proves a failed lookup clears the old
      // state.
      run.aids.beam_box = kestrel::BeamBox::kShown;
      kestrel::beam_lookup(run, call);
    });
    EXPECT_EQ(r.run->aids.beam_box, kestrel::BeamBox::kNone) << call;
    EXPECT_EQ(r.program.line(17), "") << call;
    EXPECT_TRUE(r.program.tones().empty()) << call;
  }
}

// Q102X is record 102 of 105, so finding nothing shows that the search stops before the end of an
// overlong list.
TEST(BeamLookup, LooksNoFurtherThanTheTableHolds) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}, [](kestrel::Run& run) {
    for (int i = 1; i <= 105; ++i)
      run.beams.records.push_back({"Q" + std::to_string(i) + "X", "1"});
    kestrel::beam_lookup(run, "Q102X");
  });
  EXPECT_EQ(r.run->aids.beam_box, kestrel::BeamBox::kNone);
}

harness::LoggerRun note(con::Script script) {
  return harness::run_logger({}, std::move(script), [](kestrel::Run& run) {
    run.aids.note = "old note";
    kestrel::enter_note(run);
  });
}

TEST(ScreenNote, AskedInABoxOnRowSeventeen) {
  // Typed without Enter, so the question is still open and its box still on the screen when the
  // script ends.
  harness::LoggerRun r = note(con::Script{}.type("432.1"));
  EXPECT_EQ(r.program.line(16), "  \xC9" + std::string(52, '\xCD') + "\xBB");
  // The 12 characters of " Note: 432.1" and 40 spaces fill the 52 columns between the sides.
  EXPECT_EQ(r.program.line(17), "  \xBA Note: 432.1" + std::string(40, ' ') + "\xBA");
  EXPECT_EQ(r.program.line(18), "  \xC8" + std::string(52, '\xCD') + "\xBC");
}

TEST(ScreenNote, ATextReplacesTheNoteAndEnterAloneRemovesIt) {
  harness::LoggerRun set = note(con::Script{}.line("Sked Q1AW 144.210 at 0300"));
  EXPECT_EQ(set.run->aids.note, "Sked Q1AW 144.210 at 0300");
  for (int row = 16; row <= 18; ++row) EXPECT_EQ(set.program.line(row), "") << row;

  harness::LoggerRun removed = note(con::Script{}.enter());
  EXPECT_EQ(removed.run->aids.note, "");
}

TEST(ScreenNote, ANoteLongerThanTheRowLeavesNothingBehind) {
  const std::string text(150, 'n');
  harness::LoggerRun r = note(con::Script{}.line(text));
  EXPECT_EQ(r.run->aids.note, text);
  // Looks two rows below the frame as well, since a text this long may run on there.
  for (int row = 16; row <= 20; ++row) EXPECT_EQ(r.program.line(row), "") << row;
}

}  // namespace
