// The log sheets: the log line, the page headers and page breaks, the log in
// order of entry with its UTC days, and the start-up re-print offer.
#include "print/log_sheets.h"

#include <gtest/gtest.h>

#include "closing.h"
#include "harness/logger_run.h"
#include "print/print_fixture.h"
#include "print/print_lines.h"
#include "print/print_menu.h"

namespace {

using kestrel::LoggingMode;
using kestrel::QsoRecord;

// A station the headers can show.
void station(kestrel::Run& run) {
  run.station.call = "Q2XYZ";
  run.station.grid = "FN31";
}

// The band column is passed as text apart from the record, so the second call can put a date into
// the gap between band and time without touching the QSO. The third record brings no new grid, and
// its line stops after the padded grid column instead of repeating the grid at the end.
TEST(LogLine, PlacesBandTimeCallGridAndNewGridText) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}, [](kestrel::Run& run) {
    // The grid field is cut by position: four characters of grid, four of time, then the new-grid
    // number in two places. A one-digit number keeps a blank in front (" 5"), while 10 takes that
    // place, so it follows the time directly as in "FN20183210".
    QsoRecord new_grid{"144", "FN201832 5 - 144", "Q1AW"};
    QsoRecord tenth{"1296", "FN20183210 - 1296", "QA9ZZZ/EN52"};
    QsoRecord plain{"50", "EM121900 ", "Q7Q"};
    kestrel::print_log_line(run, "144", new_grid, kestrel::log_new_grid_text(new_grid));
    kestrel::print_log_line(run, "1296  06/13", tenth, kestrel::log_new_grid_text(tenth));
    kestrel::print_log_line(run, "50", plain, kestrel::log_new_grid_text(plain));
  });
  EXPECT_EQ(r.program.printed(),
            "    144           1832           Q1AW            FN20         5 - 144   FN20\r\n"
            "    1296  06/13   1832           QA9ZZZ/EN52     FN20        10 - 1296  FN20\r\n"
            "    50            1900           Q7Q             EM12        \r\n");
}

TEST(LogPageHeader, ContinuationHeaderDuringLoggingHasNoPageTotal) {
  // The empty contest given to fill_log leaves the harness default, which shows up here as the
  // June party; the date line for utc_day 2 is then 06/13.
  harness::LoggerRun r = harness::run_logger({}, con::Script{}, [](kestrel::Run& run) {
    harness::fill_log(run, {}, {});
    station(run);
    run.printout.page = 3;
    run.printout.utc_day = 2;
    // A value near the foot of a sheet, so that the 7 expected below can come only from the header
    // starting the count again.
    run.printout.page_line = 57;
    kestrel::print_continuation_header(run);
  });
  EXPECT_EQ(r.program.printed(),
            std::string(51, ' ') +
                "LOG  Page 3 of     Pages\r\n"
                "\r\n"
                " 1993 June QSO Party            Q2XYZ       FN31\r\n"
                "\r\n"
                "    MHz.\r\n"
                "    Band          UTC Time       Stn Worked      Grid Rcvd      # New Grids\r\n"
                "          06/13\r\n");
  EXPECT_EQ(r.run->printout.page_line, 7);
}

}  // namespace

namespace {

using print_lines::lines_of;

// `n` QSOs on a band at `time` and the following minutes (times wrap at 60
// minutes only within the hour given, enough for the cases here).
std::vector<QsoRecord> qsos_at(const std::string& band, int n, int hhmm) {
  // The time is plain decimal arithmetic on hhmm, so 1800 with i = 50 gives 1850. A start that is
  // not on the hour must leave room for n minutes: 2330 with 40 QSOs would run to 2369. The %04d
  // keeps the zeros of times after midnight (10 becomes "0010"), and the blank at the end means no
  // new grid.
  std::vector<QsoRecord> out;
  for (int i = 0; i < n; ++i) {
    char field[16];
    std::snprintf(field, sizeof field, "FN20%04d ", hhmm + i % 60);
    // The running number keeps the calls of one batch apart, but every batch starts again at Q1A0,
    // so joined batches share calls.
    out.push_back({band, field, "Q1A" + std::to_string(i)});
  }
  return out;
}

// The order of the parts is the order of entry. The day-change tests depend on it, because a day
// is counted where a time is lower than the one before it.
std::vector<QsoRecord> joined(std::vector<std::vector<QsoRecord>> parts) {
  std::vector<QsoRecord> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The print menu on a log: `keys`, then 9 to leave unless `leave` is false.
harness::LoggerRun from_menu(const std::vector<QsoRecord>& qsos, const std::string& keys,
                             LoggingMode logging_mode = LoggingMode::kRealTime, bool leave = true) {
  // With `leave` false the script runs out at whatever prompt the keys have reached, which keeps
  // that screen in the result for the test to read.
  return harness::run_logger({}, con::Script{}.type(keys).type(leave ? "9" : ""),
                             [&](kestrel::Run& run) {
                               print_fixture::fill(run, qsos);
                               // This has to come after fill, which sets real-time logging itself
                               // and would overwrite the mode the test asked for.
                               run.settings.logging_mode = logging_mode;
                               kestrel::run_print_menu(run, false);
                               kestrel::close_run(run);
                             });
}

// Whole lines are compared, so the text must have the same leading and trailing blanks as the
// printed line.
long count_of(const std::vector<std::string>& lines, const std::string& text) {
  return std::count(lines.begin(), lines.end(), text);
}

// The blanks in front of the page number line; LOG starts in column 52.
const std::string kPageLine(51, ' ');

TEST(LogInEntryOrder, FiftyQsosFillOnePageAndTheFiftyFirstBeginsPageTwo) {
  // The count is 7 header lines, 50 QSOs and 2 form feeds, 59 in all. A form feed is followed by
  // CR LF, so lines_of returns it as a line of its own: the QSOs are at 7 to 56 and the form feeds
  // at 57 and 58.
  const std::vector<std::string> fifty =
      lines_of(from_menu(qsos_at("144", 50, 1800), "4").program.printed());
  ASSERT_EQ(fifty.size(), 7u + 50 + 2);
  EXPECT_EQ(fifty[0], kPageLine + "LOG  Page 1 of 1 Pages");
  EXPECT_EQ(fifty[57], "\f");
  EXPECT_EQ(fifty[58], "\f") << "the second form feed, and no sheet with only a header";

  // One QSO more adds a page break and a second header: 7 + 50 + 1 + 7 + 1 + 2 = 68 lines. Page 2
  // starts at 58, its column heading is the sixth header line at 63, and the 51st QSO follows the
  // header at 65 with the time 1800 + 50 = 1850.
  const std::vector<std::string> more =
      lines_of(from_menu(qsos_at("144", 51, 1800), "4").program.printed());
  ASSERT_EQ(more.size(), 7u + 50 + 1 + 7 + 1 + 2);
  EXPECT_EQ(more[0], kPageLine + "LOG  Page 1 of 2 Pages");
  EXPECT_EQ(more[57], "\f");
  EXPECT_EQ(more[58], kPageLine + "LOG  Page 2 of 2 Pages");
  EXPECT_EQ(more[63],
            "    Band          UTC Time       Stn Worked      Grid Rcvd      # New Grids");
  EXPECT_EQ(more[65].substr(0, 22), "    144           1850");
}

TEST(LogInEntryOrder, AFourthDayChangeStaysOnTheThirdDateAndBringsUpTheNote) {
  // The times run 2300, 2301, 0100, 0101, 0050, 0010, 0005 and fall four times. The first two
  // falls move the date to 01/17 and 01/18; the next two would lead past the third date and leave
  // it at 01/18.
  const auto log = joined({qsos_at("144", 2, 2300), qsos_at("144", 2, 100), qsos_at("432", 1, 50),
                           qsos_at("432", 1, 10), qsos_at("144", 1, 5)});
  // The x answers the note's "Hit a key"; the 9 that from_menu adds then reaches the menu.
  harness::LoggerRun r = from_menu(log, "4x");
  const std::vector<std::string> lines = lines_of(r.program.printed());
  EXPECT_EQ(lines[9].substr(0, 22), "    144   01/17   0100");
  EXPECT_EQ(lines[11].substr(0, 22), "    432   01/18   0050");
  EXPECT_EQ(lines[12].substr(0, 22), "    432   01/18   0010");
  EXPECT_EQ(lines[13].substr(0, 22), "    144   01/18   0005");
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_EQ(count_of(lines, "\f"), 1) << "the note screen takes the place of the second form feed";
  // The note announces itself with a tone of its own length, 6, where the menu tests see 5 for a
  // refused key or band.
  EXPECT_EQ(r.program.tones().front(), (con::ToneRecord{600, 6}));
}

TEST(LogInEntryOrder, AfterTheContestEntryShowsOnlyTheStartDate) {
  // The same fall from 2301 to 0100 gives 01/17 in real-time mode. After the contest the entry
  // order says nothing reliable about the day, so the QSO line carries no date.
  const auto log = joined({qsos_at("144", 2, 2300), qsos_at("144", 1, 100)});
  const std::vector<std::string> lines =
      lines_of(from_menu(log, "4", LoggingMode::kAfterTheContest).program.printed());
  EXPECT_EQ(lines[9].substr(0, 22), "    144           0100");
}

TEST(LogInEntryOrder, NoteScreenTellsToPrintTheLogByBand) {
  // Three falls in time are enough for the note: they would take the day count from 1 to 4. The
  // script has no key after the 4, so the run stops with the note on the screen.
  const auto log = joined({qsos_at("144", 1, 2300), qsos_at("144", 1, 2200),
                           qsos_at("144", 1, 2100), qsos_at("144", 1, 2000)});
  harness::LoggerRun r = harness::run_logger({}, con::Script{}.type("4"), [&](kestrel::Run& run) {
    print_fixture::fill(run, log);
    kestrel::run_print_menu(run, false);
    kestrel::close_run(run);
  });
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.line(3), "         ***** Please note *****");
  EXPECT_EQ(p.line(5), "       If you entered the LOG after the contest using multiple bands, the");
  EXPECT_EQ(p.line(6), "    UTC date is probably not incremented properly. Print the LOG by band.");
  EXPECT_EQ(p.line(8), "       The program is only checking for the start of the next UTC day");
  EXPECT_EQ(p.line(9), "    to increment the UTC date, as indicated by a time < 2359.");
  EXPECT_EQ(p.line(11), "                Hit a key");
}

TEST(LogByBand, ABandThatStartsOnTheSecondDayTakesItsDayFromTheOperator) {
  const auto log =
      joined({qsos_at("144", 2, 2200), qsos_at("432", 1, 2330), qsos_at("432", 1, 10)});
  // No page numbers; 144 from the start date, 432 from the 17th.
  harness::LoggerRun r = from_menu(log, "5n\r17\r");
  const std::vector<std::string> lines = lines_of(r.program.printed());
  EXPECT_EQ(lines[0], kPageLine + "LOG  Page     of     Pages");
  EXPECT_EQ(lines[6], "          01/16");
  EXPECT_EQ(lines[11], "    Total =  2 ");
  // The second band begins on a new sheet. The 144 sheet takes 13 lines, 0 to 12, so the header of
  // 432 starts at 13 and its date line is at 19.
  EXPECT_EQ(lines[13], kPageLine + "LOG  Page     of     Pages");
  EXPECT_EQ(lines[19], "          01/17");
  EXPECT_EQ(lines[20].substr(0, 22), "    432           2330");
  // The day typed by the operator is just the starting point: the fall from 2330 to 0010 still
  // moves the date on, here from 01/17 to 01/18.
  EXPECT_EQ(lines[21].substr(0, 22), "    432   01/18   0010");
}

TEST(LogByBand, StartDateEntryScreenAndCancel) {
  const auto log = joined({qsos_at("144", 2, 2200), qsos_at("432", 1, 2330)});
  // The first Enter answers the page number question and the second accepts the start date of 144,
  // which is printed before the program asks about 432.
  harness::LoggerRun shown =
      from_menu(log, "5\r\r", LoggingMode::kRealTime, false);  // the script ends at the 432 entry
  const harness::ProgramRun& p = shown.program;
  EXPECT_EQ(p.line(5), "    Enter 432 MHz UTC start date     MMDD   01");
  EXPECT_EQ(p.line(7), "    [ Enter ] = 01/16    Cancel");
  // Column 26 is the C of Cancel, shown in reverse as the key to press; column 27 is the next
  // letter, in the normal colours.
  EXPECT_EQ(print_fixture::colours_at(p, 7, 26), "0 on 7");
  EXPECT_EQ(print_fixture::colours_at(p, 7, 27), "7 on 0");

  harness::LoggerRun cancelled = from_menu(log, "5\r\rc\r");
  EXPECT_FALSE(cancelled.program.script_ended) << "C returns to the print menu";
  const std::vector<std::string> lines = lines_of(cancelled.program.printed());
  // 13 lines are exactly the one 144 sheet: header, two QSOs, total and form feed. Nothing of 432
  // has been sent to the printer.
  EXPECT_EQ(lines.size(), 13u) << "the band printed before the cancel stays printed";
}

TEST(LogForOneBand, KeepsTheByBandPageNumbersAfterAMistypedBand) {
  // 144 (57 QSOs) is on pages 2 and 3 of the by-band printout, 432 on page 5.
  harness::LoggerRun r =
      harness::run_logger({}, con::Script{}.type("614\r903\r432\r1\r16\r9"), [](kestrel::Run& run) {
        print_fixture::fill(run);
        kestrel::run_print_menu(run, false);
        kestrel::close_run(run);
      });
  const std::vector<std::string> lines = lines_of(r.program.printed());
  // One band alone is printed, yet it carries the page number and total it has in the full by-band
  // printout, so the sheet can replace page 5 of that set.
  EXPECT_EQ(lines[0], kPageLine + "LOG  Page  5  of  6  Pages");
  // The comparison is exact, so the later entries, among them the short day "1" before "16", must
  // not add a tone.
  EXPECT_EQ(r.program.tones(), (std::vector<con::ToneRecord>{{600, 5}, {600, 5}}))
      << "14 is no band, 903 is not in use";
}

TEST(LogForOneBand, StartDateEntryHasItsOwnCancelLineAndAnEmptyBandReturns) {
  harness::LoggerRun r =
      harness::run_logger({}, con::Script{}.type("6144\r"), [](kestrel::Run& run) {
        print_fixture::fill(run);
        kestrel::run_print_menu(run, false);
        kestrel::close_run(run);
      });
  EXPECT_EQ(r.program.line(7), "    [ Enter ] = 01/16   [ C ] to Cancel");
  harness::LoggerRun back =
      harness::run_logger({}, con::Script{}.type("6\r9"), [](kestrel::Run& run) {
        print_fixture::fill(run);
        kestrel::run_print_menu(run, false);
        kestrel::close_run(run);
      });
  EXPECT_FALSE(back.program.script_ended);
  EXPECT_EQ(back.program.printed(), "");
}

harness::LoggerRun reprint(const std::vector<QsoRecord>& qsos, bool printer,
                           const std::string& keys) {
  // Neither the print menu nor close_run is called here, so whatever is printed comes from the
  // offer itself.
  return harness::run_logger({}, con::Script{}.type(keys), [&](kestrel::Run& run) {
    print_fixture::fill(run, qsos);
    // Set after fill, which always turns the printer on.
    run.settings.printer_in_use = printer;
    run.printout.page = 2;  // as the load of a 51-QSO log leaves it
    // Seven header lines and the 51st QSO, the one record that spills onto page 2.
    run.printout.page_line = 8;
    run.printout.utc_day = 1;
    kestrel::reprint_offer(run);
  });
}

TEST(ReprintOffer, WithoutAPrinterShowsOnlyTheContestTitle) {
  harness::LoggerRun r = reprint(qsos_at("144", 51, 1800), false, "");
  EXPECT_FALSE(r.program.script_ended) << "no question is asked";
  // The bytes are the double-line box characters of code page 437. The bar is 27 wide: the 25
  // characters of the title and a blank on either side.
  EXPECT_EQ(r.program.line(2), "    \xC9" + std::string(27, '\xCD') + "\xBB");
  EXPECT_EQ(r.program.line(3), "    \xBA 1993 Jan. VHF Sweepstakes \xBA");
  EXPECT_EQ(r.program.line(4), "    \xC8" + std::string(27, '\xCD') + "\xBC");
  EXPECT_EQ(r.program.printed(), "");
}

TEST(ReprintOffer, EnterContinuesWhereTheLoadLeftThePrintout) {
  harness::LoggerRun r = reprint(qsos_at("144", 51, 1800), true, "\r");
  EXPECT_EQ(r.program.line(7),
            "Re-print the entire log  [ Y ]  or continue where you left off  [ Enter ]");
  EXPECT_EQ(r.program.line(9), "    Wait");
  EXPECT_EQ(r.program.printed(), "");
  EXPECT_EQ(r.run->printout.page, 2);
  EXPECT_EQ(r.run->printout.page_line, 8);
}

TEST(ReprintOffer, YPrintsTheWholeLogAndStartsTheNextPageOnTheNewSheet) {
  harness::LoggerRun r = reprint(qsos_at("144", 51, 1800), true, "y");
  const std::vector<std::string> lines = lines_of(r.program.printed());
  // Page 1 with its form feed (7 + 50 + 1), page 2 with the 51st QSO and its form feed (7 + 1 +
  // 1), then the seven header lines of page 3: 74 lines. That last header is already on the paper
  // for the QSOs still to come.
  ASSERT_EQ(lines.size(), 7u + 50 + 1 + 7 + 1 + 1 + 7);
  // The total stays blank because logging goes on after the re-print and the number of pages is
  // not yet known.
  EXPECT_EQ(lines[0], kPageLine + "LOG  Page 1 of     Pages");
  EXPECT_EQ(lines[58], kPageLine + "LOG  Page 2 of     Pages");
  EXPECT_EQ(lines[66], "\f");
  EXPECT_EQ(lines[67], kPageLine + "LOG  Page 3 of     Pages");
  EXPECT_EQ(r.run->printout.page, 3);
  EXPECT_EQ(r.run->printout.page_line, 7);
}

}  // namespace
