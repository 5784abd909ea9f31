// A new log's start date, contest and header on disk; a retrieved log's
// contest restored from its header; the day dates of both.
#include <gtest/gtest.h>

#include <filesystem>

#include "score/score.h"
#include "startup/startup_steps.h"
#include "startup_scripts.h"

namespace {

using startup_test::start;
using startup_test::to_file_menu;

// The three header fields in the order they have on disk, for comparing whole files byte by byte.
std::string header_bytes(const std::string& title, const std::string& date,
                         const std::string& code) {
  return harness::quoted_lines({title, date, code});
}

// One key picks a contest; a 5 opens the sprint menu, where a second key picks the band. Sprint
// key n gives code n + 4, so "51" gives code 5 and "57" code 11, while all the sprints share kind
// 5.
TEST(NewLog, EachContestAndSprintGoesIntoTheHeader) {
  struct Case {
    std::string keys, title, code;
    int kind;
    std::string sprint_band;
  };
  for (const Case& c : {Case{"1", "1993 Jan. VHF Sweepstakes", "1", 1, ""},
                        Case{"2", "1993 June QSO Party", "2", 2, ""},
                        Case{"3", "1993 August UHF Contest", "3", 3, ""},
                        Case{"4", "1993 Sept. QSO Party", "4", 4, ""},
                        Case{"51", "1993 ARRL 50 MHz Sprint", "5", 5, "50"},
                        Case{"52", "1993 ARRL 144 MHz Sprint", "6", 5, "144"},
                        Case{"53", "1993 ARRL 222 MHz Sprint", "7", 5, "222"},
                        Case{"54", "1993 ARRL 432 MHz Sprint", "8", 5, "432"},
                        Case{"55", "1993 ARRL 903 MHz Sprint", "9", 5, "903"},
                        Case{"56", "1993 ARRL 1296 MHz Sprint", "10", 5, "1296"},
                        Case{"57", "1993 ARRL 2304 MHz Sprint", "11", 5, "2304"}}) {
    // The "1" after the file menu starts the new log. No date is typed in this mode: the 06/12
    // expected in the header is the date of the test clock.
    harness::LoggerRun r = start({}, to_file_menu("new").type("1").type(c.keys));
    const kestrel::Run& run = *r.run;
    // Had the program asked for one more key than the script holds, this flag would be set.
    EXPECT_FALSE(r.program.script_ended) << c.keys;
    EXPECT_EQ(r.program.file("NEW.LOG"), header_bytes(c.title, "06/12", c.code)) << c.keys;
    EXPECT_EQ(run.contest.title, c.title);
    EXPECT_EQ(run.contest.code, c.code);
    EXPECT_EQ(run.contest.kind, c.kind);
    EXPECT_EQ(run.contest.sprint, c.kind == 5);
    EXPECT_EQ(run.contest.sprint_band, c.sprint_band);
    EXPECT_EQ(run.score.points_per_qso, kestrel::point_table_for(c.code));
    // The header takes record 1, so the first QSO will go into record 2.
    EXPECT_EQ(run.log.next_record, 2);
    EXPECT_EQ(run.contest.year_suffix, "/93");
    // The day dates are numbered from 1, so the third day of a contest starting on 06/12 is 06/14.
    EXPECT_EQ(run.contest.day_date[3], "06/14");
  }
}

// The 9 is no contest, and the menu must stand at the same rows afterwards, with nothing added
// below it.
TEST(NewLog, ContestMenuRedrawsOnAWrongKeyAndSprintMenuRepeatsBelow) {
  harness::LoggerRun menu = start({}, to_file_menu("new").type("1").type("9"));
  const harness::ProgramRun& p = menu.program;
  EXPECT_EQ(p.line(1), "");  // the file menu was cleared away
  EXPECT_EQ(p.line(3), "    Enter which contest");
  EXPECT_EQ(p.line(5), "    1 - Jan. VHF Sweepstakes");
  EXPECT_EQ(p.line(6), "    2 - June QSO Party");
  EXPECT_EQ(p.line(7), "    3 - ARRL UHF Contest");
  EXPECT_EQ(p.line(8), "    4 - Sept. VHF QSO Party");
  EXPECT_EQ(p.line(9), "    5 - Sprint Contest");
  EXPECT_EQ(p.line(10), "");

  harness::LoggerRun sprint = start({}, to_file_menu("new").type("1").type("5"));
  EXPECT_EQ(sprint.program.line(11), "    Enter which Sprint Contest");
  EXPECT_EQ(sprint.program.line(13), "    1 - 50 MHz Sprint");
  EXPECT_EQ(sprint.program.line(19), "    7 - 2304 MHz Sprint");
  // After the 5, neither 0 nor 8 is on the sprint menu of 1 to 7. The menu is written again below
  // the first, the screen scrolls, and its last item ends on row 24 instead of 19.
  harness::LoggerRun again = start({}, to_file_menu("new").type("1").type("508"));
  // Scrolling shifts the rows, so the repeated heading is searched for in the whole screen text.
  std::string screen = again.program.screen_dump();
  size_t first = screen.find("Enter which Sprint Contest");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(screen.find("Enter which Sprint Contest", first + 1), std::string::npos);
  EXPECT_EQ(again.program.line(24), "    7 - 2304 MHz Sprint");
}

// Mode 2 is entry after the contest, so the date is typed, ahead of the contest choice. The
// refused entries are one digit short, month 13, 29 February in 1993, a letter among the digits
// and day 32; 0120 is taken and stored as 01/20.
TEST(NewLog, AfterTheContestStartDateIsAskedUntilItIsARealDate) {
  harness::LoggerRun r = start({}, to_file_menu("jan", '2')
                                       .type("1")
                                       .line("012")
                                       .line("1320")
                                       .line("0229")
                                       .line("01a0")
                                       .line("0132")
                                       .line("0120")
                                       .type("1"));
  EXPECT_EQ(r.program.file("JAN.LOG"), header_bytes("1993 Jan. VHF Sweepstakes", "01/20", "1"));
  EXPECT_EQ(r.run->contest.day_date[1], "01/20");
  EXPECT_EQ(r.run->contest.day_date[2], "01/21");
  EXPECT_EQ(r.run->contest.day_date[3], "01/22");
  EXPECT_TRUE(r.program.tones().empty());  // asked again silently

  // This run stops at the third prompt, so that the two refused entries and the rows between them
  // can be read.
  harness::LoggerRun prompts =
      start({}, to_file_menu("jan", '2').type("1").line("012").line("1320"));
  const std::string prompt = "Enter UTC start date of contest  ex: 0120  MMDD  ";
  EXPECT_EQ(prompts.program.line(7), "");
  EXPECT_EQ(prompts.program.line(8), prompt + "012");
  EXPECT_EQ(prompts.program.line(9), "");
  EXPECT_EQ(prompts.program.line(10), prompt + "1320");
  // The waiting prompt ends in two blanks, which line() does not return, so they are cut from the
  // expected text too.
  EXPECT_EQ(prompts.program.line(12), prompt.substr(0, prompt.size() - 2));
}

// Y at the banner turns the printer on, and the page header goes out as soon as the contest is
// chosen. The second run makes the same choices without the printer and must print nothing.
TEST(NewLog, WithThePrinterTheFirstPageHeaderIsPrinted) {
  harness::LoggerRun r =
      start({}, con::Script{}.key("Y").enter().line("new").type("1").type("1").type("2"));
  const std::string top =
      std::string(51, ' ') + "LOG  Page 1 of     Pages\r\n\r\n 1993 June QSO Party";
  EXPECT_EQ(r.program.printed().substr(0, top.size()), top);
  EXPECT_EQ(r.run->printout.page_line, 7);
  harness::LoggerRun quiet = start({}, to_file_menu("new").type("1").type("2"));
  EXPECT_EQ(quiet.program.printed(), "");
}

// An existing file of 0 bytes is treated as a new log: item 1 of the file menu accepts it and the
// contest is asked for.
TEST(NewLog, EmptyLogFileGetsTheHeader) {
  harness::LoggerRun r = start({{"OLD.LOG", ""}}, to_file_menu("old").type("1").type("4"));
  EXPECT_EQ(r.program.file("OLD.LOG"), header_bytes("1993 Sept. QSO Party", "06/12", "4"));
}

// A LOG file that cannot be written (here a link into a missing directory)
// is reported; nothing is logged into it.
TEST(NewLog, HeaderThatCannotBeWrittenIsReported) {
  auto dir = std::make_unique<harness::TempDir>();
  // The link itself can be created, but opening it for writing fails because its target directory
  // does not exist.
  std::filesystem::create_symlink("missing/NEW.LOG", dir->path() + "/NEW.LOG");
  harness::ProgramRun p = harness::run_program_in(
      std::move(dir),
      [](con::Console& c) {
        auto run = std::make_unique<kestrel::Run>(c);
        // The start-up status becomes the status of the program run, checked as 1 below.
        return kestrel::run_startup(*run).status;
      },
      to_file_menu("new").type("1").type("2").key("x"));
  EXPECT_EQ(p.status, 1);
  EXPECT_EQ(p.tones(), (std::vector<con::ToneRecord>{{600, 5}}));
  EXPECT_NE(p.screen_dump().find("NEW.LOG cannot be written to disk: nothing can be logged."),
            std::string::npos);
}

// A retrieved LOG file marked read-only is reported before logging starts;
// the run goes on (its printouts can still be made) and the file is kept.
TEST(RetrievedLog, ReadOnlyLogIsReported) {
  const std::string log = header_bytes("1993 June QSO Party", "06/12", "2") +
                          harness::quoted_lines({"144", "FN311802 1 - 144", "Q1AW"});
  // Every call gets a directory of its own, so one run cannot change the file the next one reads.
  auto retrieve = [&](bool read_only, con::Script keys) {
    auto dir = std::make_unique<harness::TempDir>();
    dir->write("OLD.LOG", log);
    namespace fs = std::filesystem;
    // Owner read replaces all the permissions the file had, so no write permission remains.
    if (read_only) fs::permissions(dir->path() + "/OLD.LOG", fs::perms::owner_read);
    return harness::run_program_in(
        std::move(dir),
        [](con::Console& c) {
          kestrel::Run run(c);
          kestrel::run_startup(run);
          // Handing back next_record as the program's status lets the test see how much was
          // loaded: 3 means the header in record 1 and one QSO in record 2.
          return run.log.next_record;
        },
        keys);
  };
  const std::string told = "    OLD.LOG cannot be written to disk: nothing can be logged.";
  for (bool read_only : {true, false}) {
    SCOPED_TRACE(read_only);
    harness::ProgramRun shown = retrieve(read_only, to_file_menu("old").type("2"));
    // The message waits for a key, so this script runs out just for the read-only file; the
    // writable one goes through start-up without asking.
    EXPECT_EQ(shown.script_ended, read_only);
    EXPECT_EQ(startup_test::place_of(shown, told) != "", read_only) << shown.screen_dump();
    EXPECT_EQ(shown.tones().size(), read_only ? 1u : 0u);
    // The same run with a key for the message, to show that start-up goes on and the QSO is still
    // loaded.
    harness::ProgramRun on = retrieve(read_only, to_file_menu("old").type("2").key("x"));
    EXPECT_EQ(on.status, 3) << "the retrieved log, with its one QSO";
    EXPECT_EQ(on.file("OLD.LOG"), log);
  }
}

// 1992 and 2000 have a 29 February while 1993 and 1900 do not, which covers the century rule both
// ways. Where the day cannot be read, as in "AB/CD", it counts as 0 and the next days are 01 and
// 02.
TEST(DayDates, RollIntoTheNextMonth) {
  struct Case {
    std::string start;
    int year;
    std::string second, third;
  };
  for (const Case& c :
       {Case{"06/08", 1993, "06/09", "06/10"}, Case{"06/29", 1993, "06/30", "07/01"},
        Case{"06/30", 1993, "07/01", "07/02"}, Case{"02/28", 1993, "03/01", "03/02"},
        Case{"02/28", 1992, "02/29", "03/01"}, Case{"02/28", 2000, "02/29", "03/01"},
        Case{"02/28", 1900, "03/01", "03/02"}, Case{"12/31", 1993, "01/01", "01/02"},
        // a hand-edited header: the day counts on as it stands
        Case{"06/31", 1993, "06/32", "06/33"}, Case{"AB/CD", 1993, "AB/01", "AB/02"},
        Case{"", 1993, "/01", "/02"}}) {
    kestrel::ContestSettings contest;
    contest.start_date = c.start;
    // The year is passed separately because the start date holds month and day alone, and February
    // needs it.
    kestrel::form_day_dates(contest, c.year);
    // The first day is the start date unchanged, even when it is no real date.
    EXPECT_EQ(contest.day_date[1], c.start);
    EXPECT_EQ(contest.day_date[2], c.second) << c.start << " " << c.year;
    EXPECT_EQ(contest.day_date[3], c.third) << c.start << " " << c.year;
  }
}

// 49 and 50 QSOs on two bands, the second run past 0000 UTC.
std::string retrieved_log(int qsos) {
  std::vector<std::string> fields{"1993 June QSO Party", "06/12", "2"};
  for (int i = 0; i < qsos; ++i) {
    char grid_time[64];
    // Nine minutes apart from 1800, QSO i = 40 falls on 1080 + 360 = 1440 minutes, which wraps to
    // 0000.
    const int minutes = (18 * 60 + i * 9) % (24 * 60);
    // Bands alternate and each numbers its own grids, so i = 0 and i = 1 are both number 1, on 144
    // and on 432. The first field is "FN001800 1 - 144".
    std::snprintf(grid_time, sizeof grid_time, "FN%02d%02d%02d%2d - %s", i, minutes / 60,
                  minutes % 60, i / 2 + 1, i % 2 ? "432" : "144");
    fields.insert(fields.end(), {i % 2 ? "432" : "144", grid_time, "Q" + std::to_string(i) + "X"});
  }
  return harness::quoted_lines(fields);
}

TEST(RetrievedLog, CountsPositionAndContestAfterTheLoad) {
  struct Case {
    int qsos, page, line, day;
  };
  for (Case c : {Case{49, 1, 56, 2}, Case{50, 2, 7, 2}}) {
    const std::string log = retrieved_log(c.qsos);
    harness::LoggerRun r = start({{"OLD.LOG", log}}, to_file_menu("old").type("2"));
    const kestrel::Run& run = *r.run;
    EXPECT_FALSE(r.program.script_ended);  // no re-print question without the printer
    // Loading a log must not rewrite its file.
    EXPECT_EQ(r.program.file("OLD.LOG"), log);
    EXPECT_TRUE(run.settings.retrieved);
    EXPECT_EQ(run.log.next_record, c.qsos + 2);
    // QSOs with an even i are on 144, so 49 QSOs give 25 there and 24 on 432.
    EXPECT_EQ(run.log.qso_count[2], (c.qsos + 1) / 2);
    EXPECT_EQ(run.log.qso_count[4], c.qsos / 2);
    // Every QSO made by retrieved_log has a new grid, so the grid count equals the QSO count.
    EXPECT_EQ(run.log.grid_count[2], (c.qsos + 1) / 2);
    EXPECT_EQ(run.printout.page, c.page);
    EXPECT_EQ(run.printout.page_line, c.line);
    EXPECT_EQ(run.printout.utc_day, c.day);
    EXPECT_EQ(run.contest.title, "1993 June QSO Party");
    EXPECT_EQ(run.contest.kind, 2);
    EXPECT_EQ(run.contest.day_date[2], "06/13");
    EXPECT_EQ(run.score.points_per_qso, kestrel::point_table_for("2"));
    EXPECT_NE(r.program.row(3).find("1993 June QSO Party"), std::string::npos);  // the title box
  }
}

// The script has no key left for the question, so the run stops there with the question on the
// screen.
TEST(RetrievedLog, WithThePrinterTheReprintQuestionIsAsked) {
  harness::LoggerRun r = start({{"OLD.LOG", retrieved_log(3)}},
                               con::Script{}.key("y").enter().line("old").type("1").type("2"));
  EXPECT_TRUE(r.program.script_ended);
  EXPECT_NE(r.program.screen_dump().find("Re-print the entire log"), std::string::npos);
}

// The code decides the kind and the title does not: "12" and " 2" both give kind 0, the second
// because its leading blank keeps it from matching "2". The year for the day dates comes from the
// title: 02/28 in 1992 has 03/01 as its third day, where the clock's 1993 would give 03/02.
TEST(RestoreContest, HeaderCodeDecidesKindSprintAndPoints) {
  struct Case {
    std::string title, date, code;
    int kind;
    std::string sprint_band, third_day;
  };
  for (const Case& c : {Case{"1993 August UHF Contest", "08/07", "3", 3, "", "08/09"},
                        Case{"1994 ARRL 903 MHz Sprint", "02/28", "9", 5, "903", "03/02"},
                        Case{"1992 ARRL 50 MHz Sprint", "02/28", "5", 5, "50", "03/01"},
                        Case{"1993 Something else", "06/12", "12", 0, "", "06/14"},
                        Case{"Field Day", "06/30", " 2", 0, "", "07/02"}}) {
    harness::LoggerRun r = harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
      // The header is put straight into the log tables, so the restoring is tested without a file
      // or the menus.
      run.log.records[kestrel::kHeaderRecord] = {c.title, c.date, c.code};
      kestrel::restore_contest(run);
    });
    const kestrel::ContestSettings& contest = r.run->contest;
    EXPECT_EQ(contest.title, c.title);
    EXPECT_EQ(contest.start_date, c.date);
    EXPECT_EQ(contest.code, c.code);
    EXPECT_EQ(contest.kind, c.kind) << c.code;
    // A sprint is expected exactly where the row names a band.
    EXPECT_EQ(contest.sprint, !c.sprint_band.empty());
    EXPECT_EQ(contest.sprint_band, c.sprint_band);
    EXPECT_EQ(contest.day_date[3], c.third_day) << c.title;
    EXPECT_EQ(contest.year_text, "1993");  // the clock's year, for the summary sheet
    EXPECT_EQ(r.run->score.points_per_qso, kestrel::point_table_for(c.code));
  }
}

}  // namespace
