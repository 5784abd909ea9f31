// A big station's log of 9999 QSOs, made by the fixture maker: every sheet
// of the print menu against a model of its pages and totals, a log of 1109
// taking one more, a deletion and its QSO added back, and the export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "closing.h"
#include "edit/log_changes.h"
#include "harness/big_log.h"
#include "logging/logging_fixture.h"
#include "print/print_fixture.h"
#include "print/print_lines.h"
#include "print/print_menu.h"
#include "submission.h"

namespace {

using kestrel::QsoRecord;
using print_lines::lines_of;

constexpr int kFull = 9999;
constexpr int kQsosPerPage = 50;

// One fixture for every test of this file.
const std::vector<QsoRecord>& full_log() {
  // Built on the first call and then shared by reference. The page model keeps indexes into this
  // one log, so its order must not change between calls.
  static const std::vector<QsoRecord> kLog = harness::big_log(kFull);
  return kLog;
}

int pages_for(int qsos) {
  // Rounds up, so a part page counts as one: 9999 QSOs give 10048 / 50 = 200 pages, the last with
  // 49 QSOs. No QSOs give no page.
  return (qsos + kQsosPerPage - 1) / kQsosPerPage;
}

// The model: the QSOs of each band in log order, and the score of the June
// QSO Party's points (1, 1, 2, 2, 3 a QSO) times all grids.
struct Model {
  std::map<std::string, std::vector<int>> qsos_of_band;  // indexes into the log
  long long score = 0;
};

Model model_of(const std::vector<QsoRecord>& log) {
  // Read with at(), so a band of the log that has no entry here throws instead of scoring nothing.
  const std::map<std::string, int> points{
      {"50", 1}, {"144", 1}, {"222", 2}, {"432", 2}, {"1296", 3}};
  Model m;
  for (size_t i = 0; i < log.size(); ++i)
    m.qsos_of_band[log[i].band].push_back(static_cast<int>(i));
  long long qso_points = 0;
  for (const auto& [band, qsos] : m.qsos_of_band)
    qso_points += points.at(band) * static_cast<long long>(qsos.size());
  // Holds only for a log that has worked all kBigLogGrids grids on each of its bands: 90 grids on
  // five bands would multiply the QSO points by 450. A short log that misses a grid somewhere
  // would score less than this.
  m.score = qso_points * harness::kBigLogGrids * static_cast<long long>(m.qsos_of_band.size());
  return m;
}

// A log line: band at column 5, time at 19, call at 34.
bool is_log_line(const std::string& line) {
  // The length is tested first, because line[33] and substr(18, 4) need a line that long. The Q is
  // the first letter of the fixture's calls, and with the four-digit time it keeps headings and
  // totals out.
  return line.size() >= 54 && line.compare(0, 4, "    ") == 0 && line[33] == 'Q' &&
         kestrel::is_four_digits(line.substr(18, 4));
}

struct Page {
  std::string page_line;
  std::vector<std::string> qso_lines;
};

// Splits the printout at its "LOG  Page" headings. Log lines ahead of the first heading are
// dropped, and later ones go to the latest heading, so a QSO line too many shows up in that page's
// count.
std::vector<Page> log_pages(const std::vector<std::string>& lines) {
  std::vector<Page> pages;
  for (const std::string& line : lines) {
    if (line.find("LOG  Page") != std::string::npos) {
      pages.push_back({print_lines::trimmed(line), {}});
    } else if (!pages.empty() && is_log_line(line)) {
      pages.back().qso_lines.push_back(line);
    }
  }
  return pages;
}

std::string page_line(const std::string& text) {
  // The heading starts at column 52 unless it would then run past column 80, when it moves left.
  // "LOG  Page  100  of  200  Pages" has 30 characters, so it gets 50 blanks, not 51.
  return std::string(std::min<size_t>(51, 80 - text.size()), ' ') + text;
}

// The pages of `qsos` (indexes into the log) from page `first`: 50 QSO lines
// a page, each with its band, time and call, and the day's date on the line
// of the first QSO of the 13th and of the 14th of June.
void expect_pages(const std::vector<Page>& pages, size_t at, const std::vector<int>& qsos,
                  int first, int total, bool by_band) {
  // `at` is where the run begins in `pages`, while `first` is the number printed on its first
  // page; the two part once the by-band sheets follow the log in time order. A fatal assertion
  // here leaves only this function, and the calling test goes on.
  const std::vector<QsoRecord>& log = full_log();
  const std::string dates[] = {"06/13", "06/14"};
  int day = 0;
  std::string previous = "0000";
  for (size_t q = 0; q < qsos.size(); ++q) {
    const size_t p = at + q / kQsosPerPage;
    const int number = first + static_cast<int>(q / kQsosPerPage);
    ASSERT_LT(p, pages.size());
    const std::string n = std::to_string(number), t = std::to_string(total);
    if (q % kQsosPerPage == 0) {
      EXPECT_EQ(pages[p].page_line, page_line(by_band ? "LOG  Page  " + n + "  of  " + t + "  Pages"
                                                      : "LOG  Page " + n + " of " + t + " Pages"));
      EXPECT_EQ(pages[p].qso_lines.size(), std::min<size_t>(kQsosPerPage, qsos.size() - q))
          << pages[p].page_line;
    }
    const std::string& line = pages[p].qso_lines[q % kQsosPerPage];
    const QsoRecord& qso = log[static_cast<size_t>(qsos[q])];
    const std::string time = kestrel::time_of(qso);
    // The previous time carries over page breaks, so a date is expected only where the day changes
    // and not again at the top of each page. In the sheets of the whole log the first QSO is never
    // expected to carry one.
    const bool new_day = kestrel::starts_next_day(previous, time) && (by_band || q > 0);
    ASSERT_EQ(line.substr(4, 6), qso.band + std::string(6 - qso.band.size(), ' ')) << line;
    ASSERT_EQ(line.substr(10, 5), new_day ? dates[day++] : "     ") << line;
    ASSERT_EQ(line.substr(18, 4), time);
    ASSERT_EQ(line.substr(33, qso.call.size()), qso.call);
    previous = time;
  }
}

TEST(FullLog, EverySheetKeepsItsColumnsPagesAndTotals) {
  const Model m = model_of(full_log());
  con::Script keys = con::Script{}.type("12345").enter();  // by band with page numbers
  // One Enter for each band's sheets; with a wrong number the 6 that follows would not reach the
  // menu as a choice.
  for (size_t b = 0; b < m.qsos_of_band.size(); ++b) keys.enter();
  keys.type("6").line("1296").enter().type("8");
  harness::LoggerRun r = harness::run_logger({}, keys, [&](kestrel::Run& run) {
    print_fixture::fill(run, full_log(), harness::Contest{});
    kestrel::run_print_menu(run, false);
    kestrel::close_run(run);
  });
  std::string printed = r.program.printed();
  // A form feed shares its line with the text after it, which would shift that text by one column
  // and defeat the prefix and column tests.
  std::replace(printed.begin(), printed.end(), '\f', '\n');
  const std::vector<std::string> lines = lines_of(printed);
  for (const std::string& line : lines) ASSERT_LE(line.size(), 80u) << line;
  // The prefixes count their blanks exactly: five before "Total = " for the check sheets, four and
  // a second blank after the sign for the log sheets, so neither finds the other's lines. Whole
  // lists are compared, so a missing, extra or misplaced total fails.
  auto lines_starting = [&](const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
      if (line.starts_with(start)) found.push_back(line);
    return found;
  };
  std::vector<std::string> check_totals, grid_totals, band_totals;
  for (const std::string& band : harness::big_log_bands()) {
    const std::string n = std::to_string(m.qsos_of_band.at(band).size());
    check_totals.push_back("     Total = " + n + " ");
    // The 90 is written out here while the model uses kBigLogGrids; a change to the fixture's
    // grids has to reach both.
    grid_totals.push_back(" Total QSOs =  " + n + "     Grids =   90 ");
    band_totals.push_back("    Total =  " + n + " ");
  }
  // Right only while 1296 comes last in big_log_bands().
  band_totals.push_back(band_totals.back());  // the one-band printout of 1296 MHz
  EXPECT_EQ(lines_starting("     Total = "), check_totals) << "the check sheets";
  EXPECT_EQ(lines_starting(" Total QSOs = "), grid_totals) << "the grid sheets";
  EXPECT_EQ(lines_starting("    Total =  "), band_totals) << "the log sheets by band";
  EXPECT_EQ(lines_starting("                        Claimed score ="),
            std::vector<std::string>{"                        Claimed score =" +
                                     con::thousands(static_cast<double>(m.score))});
  EXPECT_EQ(lines_starting("         Total QSOs ="),
            std::vector<std::string>{"         Total QSOs = 9999 "})
      << "the rate sheet";

  const std::vector<Page> pages = log_pages(lines);
  std::vector<int> all(kFull);
  for (int i = 0; i < kFull; ++i) all[static_cast<size_t>(i)] = i;
  const int total = pages_for(kFull);
  expect_pages(pages, 0, all, 1, total, false);
  size_t at = static_cast<size_t>(total);
  int first = 1, by_band_total = 0, first_of_1296 = 0;
  // Each band starts on a new page, so the pages are rounded up band by band: two bands of 51 QSOs
  // take 4 pages, where 102 QSOs in one run take 3.
  for (const auto& [band, qsos] : m.qsos_of_band) by_band_total += pages_for(qsos.size());
  // The bands are taken in the fixture's order, as the model's map sorts them as text, with "1296"
  // ahead of "144".
  for (const std::string& band : harness::big_log_bands()) {
    const std::vector<int>& qsos = m.qsos_of_band.at(band);
    if (band == "1296") first_of_1296 = first;
    expect_pages(pages, at, qsos, first, by_band_total, true);
    at += static_cast<size_t>(pages_for(qsos.size()));
    first += pages_for(qsos.size());
  }
  // The one-band printout is expected to keep the page numbers and the total that 1296 MHz had
  // among all the bands, not to start again at 1.
  expect_pages(pages, at, m.qsos_of_band.at("1296"), first_of_1296, by_band_total, true);
  EXPECT_EQ(pages.size(), at + static_cast<size_t>(pages_for(m.qsos_of_band.at("1296").size())));
}

logging_test::Log retrieved(int qsos) {
  logging_test::Log log;
  log.retrieved = true;
  log.qsos = harness::big_log(qsos);
  return log;
}

TEST(FullLog, ALogRetrievedWith1109QsosTakesThe1110th) {
  const logging_test::Log log = retrieved(1109);
  // The new record is grid, time and a blank, with no new-grid marker after it. The file must be
  // the old bytes with this record at the end, so any change to the earlier records fails too.
  harness::LoggerRun r = logging_test::run_logging(
      log, con::Script{}.line("q9zzz").line("fn20").until_time(18, 7, 30).line("y"));
  EXPECT_EQ(r.program.file(logging_test::kLogFile),
            logging_test::file_bytes(log) + logging_test::record_bytes("432", "FN201807 ", "Q9ZZZ"))
      << r.program.screen_dump();
  EXPECT_EQ(kestrel::qso_total(r.run->log), 1110);
}

// The first QSO of FN10 on 144 MHz deleted hands its marker to the next
// FN10 there and renumbers the band; added back before the QSO that
// followed it, it takes the marker back: the LOG file is as it was.
TEST(FullLog, AQsoDeletedAndAddedBackLeavesTheLogAsItWas) {
  const QsoRecord& gone = full_log()[51];
  const QsoRecord& following = full_log()[52];
  // The test rests on this QSO carrying a new-grid marker, the 11th grid on 144; if the fixture
  // changes so that it doesn't, the test stops here.
  ASSERT_EQ(gone.grid_time.substr(8), "11 - 144");
  const std::string bytes = harness::big_log_file(full_log());
  con::Script s;
  // Choice 3 deletes the QSO named by call and band. Choice 1 then names the QSO to insert before,
  // followed by the call, band, time and grid of the one put back.
  s.type("3").line(gone.call).line(gone.band).idle(1);
  s.type("1").line(following.call).line(following.band).line(gone.call).line(gone.band);
  s.line(kestrel::time_of(gone)).line(kestrel::grid_of(gone)).enter().line("y");
  // Set only once run_log_changes returns, so a run that ends inside it is told apart from a
  // finished one.
  bool returned = false;
  harness::LoggerRun r = harness::run_logger({{"TEST.LOG", bytes}}, s, [&](kestrel::Run& run) {
    harness::fill_log(run, {}, full_log());
    run.settings.base_name = "TEST";
    run.settings.log_file_name = "TEST.LOG";
    kestrel::run_log_changes(run);
    returned = true;
  });
  ASSERT_TRUE(returned) << r.program.screen_dump();
  // The backup must date from before both changes; one made between them would lack the deleted
  // QSO.
  EXPECT_EQ(r.program.file("TEST.BAK"), bytes);
  EXPECT_TRUE(r.program.file("TEST.LOG") == bytes) << "the LOG file differs";
  EXPECT_EQ(kestrel::qso_total(r.run->log), kFull);
  EXPECT_EQ(kestrel::qsos_with_call(r.run->log, gone.call).size(), 5u);
}

TEST(FullLog, TheExportCountsEveryQsoAndTheScore) {
  harness::TempDir dir;
  dir.write("BIG.LOG", harness::big_log_file(full_log()));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::string out, err;
  const int status =
      submission::export_main({"--call", "QA3ABC", "--grid", "FN20", "BIG"}, out, err);
  // Put back before the first assertion, since a failing ASSERT returns at once and would leave
  // later tests in the temporary directory.
  std::filesystem::current_path(before);
  ASSERT_EQ(status, 0) << err;
  const Model m = model_of(full_log());
  EXPECT_EQ(lines_of(out.substr(0, out.find('\n')) + "\r\n")[0],
            "BIG.CBR: 9999 QSOs, claimed score " + std::to_string(m.score));
  for (const auto& [band, qsos] : m.qsos_of_band) {
    char row[32];
    // For 2000 QSOs on 144 MHz and 90 grids the row reads "  144  2000     90". The two blanks
    // added in the search keep 90 from matching the start of a longer number.
    std::snprintf(row, sizeof row, "%5s%6zu%7d", band.c_str(), qsos.size(), harness::kBigLogGrids);
    EXPECT_NE(out.find(std::string(row) + "  "), std::string::npos) << row << "\n" << out;
  }
  const std::string cabrillo = *con::read_file(dir.path() + "/BIG.CBR");
  long qso_lines = 0;
  // The newline in the search counts "QSO:" only at the start of a line, and ++at steps past each
  // match so that it isn't found again.
  for (size_t at = 0; (at = cabrillo.find("\nQSO:", at)) != std::string::npos; ++at) ++qso_lines;
  EXPECT_EQ(qso_lines, kFull);
}

}  // namespace
