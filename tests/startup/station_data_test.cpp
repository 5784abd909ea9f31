// The station data screen of every start and NAME.DAT.
#include <gtest/gtest.h>

#include "harness/logger_run.h"
#include "startup/station.h"

namespace {

// Drives the station data step with scripted keys, then checks the final screen, the bytes of
// NAME.DAT, the tones and the station values left in the run state. The seven items have one order
// throughout: in the file, on screen rows 4 to 10 and in the change prompts. A script that runs
// out while the step still wants a key sets script_ended, which is how a test stops at a chosen
// prompt and looks at the screen there.
const std::vector<con::ToneRecord> kErrorBeep{{600, 5}};

// Calls the station step directly, without the printer question before it, so the first scripted
// key answers the change question. The result holds the run state as well as the screen and files.
harness::LoggerRun station_screen(const harness::Files& files, con::Script script) {
  return harness::run_logger(files, std::move(script),
                             [](kestrel::Run& run) { kestrel::run_station_data(run); });
}

// Kept in file order, since the tests pair index i with screen row 4 + i and index 5 with the
// club. Grid and section are in upper case because that is how typed entries are stored.
const std::vector<std::string> kStation{
    "QA3XYZ", "Pat Doe, QA3XYZ", "12 Main St", "Ayton, ZZ 01234",
    "FN31AB", "Hill Radio Club", "CT"};

// Enter at every prompt of the change sequence after the call sign.
con::Script skip_rest(con::Script s, int prompts) {
  // One Enter passes one prompt: 4 stop at the grid square, 5 at the club, and 7 go through the
  // whole sequence.
  for (int i = 0; i < prompts; ++i) s.enter();
  return s;
}

TEST(StationData, FirstStartCreatesEmptyFilesAndShowsTheLabels) {
  harness::LoggerRun r = station_screen({}, con::Script{}.enter());
  const harness::ProgramRun& p = r.program;
  for (const char* name : {"EQUIP.DAT", "BEAM.DAT", "NAME.DAT"})
    EXPECT_EQ(p.file(name), "") << name;
  EXPECT_EQ(p.line(1), "");
  EXPECT_EQ(p.line(2), "       This data is used in the printouts:");
  const char* labels[] = {"Call Sign",   "Name, Call", "Address",     "City, State Zip",
                          "Grid Square", "Radio Club", "ARRL Section"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(p.line(4 + i), std::string("    ") + labels[i]);
  EXPECT_EQ(p.line(12), "    Do you want to change any of the above ? [ Y ]  or  [ Enter ]");
  // Enter at the question ended the step, with no further key asked for.
  EXPECT_FALSE(p.script_ended);
}

TEST(StationData, ShowsTheLastGroupOfSevenFromColumn23) {
  // Fourteen items make two full groups; the second must win over the one that starts with OLD.
  std::vector<std::string> two_groups{"OLD", "a", "b", "c", "d", "e", "f"};
  two_groups.insert(two_groups.end(), kStation.begin(), kStation.end());
  const std::string bytes = harness::quoted_lines(two_groups);
  harness::LoggerRun r = station_screen(
      {{"NAME.DAT", bytes}, {"BEAM.DAT", "\"Q1AW\"\r\n\"45\"\r\n"}}, con::Script{}.key("n"));
  // Columns 23 to 80 are compared, 58 in all, so the padding also proves that nothing follows the
  // value on its row.
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(r.program.text_at(4 + i, 23, 58),
              kStation[i] + std::string(58 - kStation[i].size(), ' '));
  EXPECT_EQ(r.program.file("NAME.DAT"), bytes);
  EXPECT_EQ(r.program.file("BEAM.DAT"), "\"Q1AW\"\r\n\"45\"\r\n");  // left as it was
}

TEST(StationData, DamagedFileKeepsItemsItDoesNotReach) {
  std::vector<std::string> items = kStation;
  // Nine items: the first seven fill the station, then items eight and nine replace call and name.
  // The address and what follows it stay from the first group.
  items.insert(items.end(), {"QB1NEW", "New Name"});
  harness::LoggerRun r =
      station_screen({{"NAME.DAT", harness::quoted_lines(items)}}, con::Script{}.enter());
  EXPECT_EQ(r.run->station.call, "QB1NEW");
  EXPECT_EQ(r.run->station.name, "New Name");
  EXPECT_EQ(r.run->station.address, "12 Main St");
  EXPECT_EQ(r.run->station.section, "CT");
}

TEST(StationData, EnterAtEveryPromptChangesNothingAndAsksAgain) {
  // Unquoted items would come back quoted from a rewrite: the bytes show
  // that the file was not touched.
  const std::string hand_edited = "QA3XYZ,Pat\r\n\"12 Main St\"\r\nAyton\r\nFN31\r\n\"\"\r\nCT\r\n";
  harness::LoggerRun r =
      station_screen({{"NAME.DAT", hand_edited}}, skip_rest(con::Script{}.key("y"), 7));
  EXPECT_TRUE(r.program.script_ended);  // back at the question
  EXPECT_EQ(r.program.file("NAME.DAT"), hand_edited);
  EXPECT_EQ(r.program.line(12),
            "    Do you want to change any of the above ? [ Y ]  or  [ Enter ]");
  EXPECT_EQ(r.program.line(4), "    Call Sign         QA3XYZ");
}

TEST(StationData, ChangeSequenceFoldsCaseAndRewritesTheFile) {
  // Call, grid and section are typed in lower case and expected in upper case, while name, address
  // and club keep their case. The closing n answers the question, which comes back after the
  // sequence.
  con::Script keys = con::Script{}
                         .key("Y")
                         .line("qa3xyz")
                         .line("Pat Doe, QA3XYZ")
                         .line("12 Main St")
                         .line("Ayton, ZZ 01234")
                         .line("fn31ab")
                         .line("Hill Radio Club")
                         .line("ct")
                         .key("n");
  harness::LoggerRun r = station_screen({}, keys);
  EXPECT_EQ(r.program.file("NAME.DAT"), harness::quoted_lines(kStation));
  EXPECT_FALSE(r.program.script_ended);
  EXPECT_TRUE(r.program.tones().empty());
}

TEST(StationData, ChangeSequencePromptsOneBelowTheOther) {
  // Four Enters leave the grid prompt waiting, so the five prompts so far stand two rows apart, on
  // rows 16 to 24.
  harness::LoggerRun r = station_screen({}, skip_rest(con::Script{}.key("y"), 4));
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.line(13), "");
  EXPECT_EQ(p.line(14), "Hit [ Enter ] to skip a change");
  EXPECT_EQ(p.line(15), "");
  EXPECT_EQ(p.line(16), "Enter your call sign");
  EXPECT_EQ(p.line(18), "Enter your name, call sign");
  EXPECT_EQ(p.line(20), "Enter your Address");
  EXPECT_EQ(p.line(22), "Enter your City, State and Zip");
  EXPECT_EQ(p.line(24), "Enter your Grid Square");
}

TEST(StationData, ClubZeroEmptiesTheClubAndRewrites) {
  // Five Enters keep call, name, address, city and grid, 0 answers the club prompt and the last
  // Enter keeps the section. The script ends at the question that follows, so the rewrite does not
  // wait for its answer.
  con::Script keys = skip_rest(con::Script{}.key("y"), 5).line("0").enter();
  harness::LoggerRun r = station_screen({{"NAME.DAT", harness::quoted_lines(kStation)}}, keys);
  std::vector<std::string> no_club = kStation;
  no_club[5] = "";
  EXPECT_EQ(r.program.file("NAME.DAT"), harness::quoted_lines(no_club));
  // A second run stops at the club prompt, whose hint and text are to be seen while it waits.
  harness::LoggerRun at_club = station_screen({}, skip_rest(con::Script{}.key("y"), 5));
  EXPECT_EQ(at_club.program.line(23), std::string(28, ' ') + "Enter 0 for no Club");
  EXPECT_EQ(at_club.program.line(25), "Enter your Radio Club name");
}

// An entry over its limit, or one with a double quote, gets the error
// beep and its prompt again; the next entry is taken.
TEST(StationData, OverLongAndQuotedEntriesAreRefused) {
  // The longest address taken: 36 characters are refused, 35 are stored.
  const std::string address35(35, 'a');
  con::Script keys = con::Script{}
                         .key("y")
                         .line("Q\"1")
                         .line("q1aw")
                         .line("Pat \"Q\" Doe")
                         .enter()
                         .line(std::string(36, 'a'))
                         .line(address35)
                         .enter()
                         .line("fn31abc")
                         .line("fn31ab")
                         .line(std::string(36, 'c'))
                         .line("Club")
                         .line("cnnx")
                         .line("ct")
                         .key("n");
  harness::LoggerRun r = station_screen({}, keys);
  const kestrel::StationData& s = r.run->station;
  // One beep for each refusal: the quoted call and name, the 36-character address, the
  // seven-character grid, the 36-character club and cnnx.
  EXPECT_EQ(r.program.tones(), std::vector<con::ToneRecord>(6, {600, 5}));
  EXPECT_EQ(s.call, "Q1AW");
  EXPECT_EQ(s.name, "");
  EXPECT_EQ(s.address, address35);
  EXPECT_EQ(s.grid, "FN31AB");
  EXPECT_EQ(s.club, "Club");
  EXPECT_EQ(s.section, "CT");
  // One column more than the address, to show that a blank follows it.
  EXPECT_EQ(r.program.text_at(6, 23, 36), address35 + " ");
  EXPECT_EQ(r.program.file("NAME.DAT"),
            harness::quoted_lines({"Q1AW", "", address35, "", "FN31AB", "Club", "CT"}));
}

// The refusal of a double quote says why, below the entry; the prompt
// follows, after its own lead-in.
TEST(StationData, AQuoteIsToldAbout) {
  // The call prompt first stands on row 16, so its message is on 17 and the repeat on 18. The name
  // prompt starts on row 18 and repeats with a row between, hence 19 and 21.
  struct Case {
    con::Script keys;
    int told_row, prompt_row;
    const char* prompt;
  } cases[] = {
      {con::Script{}.key("y").line("Q\"1"), 17, 18, "Enter your call sign"},
      {con::Script{}.key("y").enter().line("Pat \"Q\" Doe"), 19, 21, "Enter your name, call sign"},
  };
  for (const Case& c : cases) {
    // The script ends right after the refused entry, so the message and the repeated prompt are
    // still on the screen.
    harness::LoggerRun r = station_screen({}, c.keys);
    const harness::ProgramRun& p = r.program;
    SCOPED_TRACE(c.prompt);
    EXPECT_EQ(p.line(c.told_row), "    Do not use quotes") << p.screen_dump();
    EXPECT_EQ(p.line(c.prompt_row), c.prompt);
  }
}

}  // namespace
