// The summary sheet, the cover sheet of the contest entry: station, results
// by band, claimed score, declaration and signature; and, the first time in
// a run, the sheet of printing instructions of the operator's own club.
#include "print/summary_sheet.h"

#include "score/score.h"

namespace kestrel {
namespace {

using con::End;

// Computes the score afresh, then prints the sheet from top to bottom: heading, results by band,
// claimed score, club lines for one kind of contest, declaration and signature. The layout depends
// on order alone, as each helper prints where the last one stopped and empty_lines makes the gaps.
// The figures come from the log tables and from run.score, which compute_score must have filled
// before print_results reads it. A form feed ends the sheet, and a club sheet may follow.
constexpr int kJanuarySweepstakes = 1;

void empty_lines(con::Console& c, int n) {
  for (int i = 0; i < n; ++i) con::lnew_line(c);
}

// The club whose members get its printing instructions with the summary.
bool is_recognised_club(const std::string& club) {
  // Only the start of the name is compared, in upper case, so letter case and anything after it do
  // not matter. substr gives what there is of a shorter or empty name, which then matches neither.
  const std::string name = con::upper_case(club);
  return name.substr(0, 7) == "PT OAKS" || name.substr(0, 8) == "PT. OAKS";
}

void print_results_row(con::Console& c, const std::string& first, long long qsos, long long points,
                       long long grids, long long last) {
  // kZone keeps the printer line open for the next number and kLine ends it; the title row is
  // printed the same way, which keeps titles and figures in the same columns.
  lprint_tab(c, 5, first, End::kZone);
  for (long long v : {qsos, points, grids})
    con::lprint_number(c, static_cast<double>(v), End::kZone);
  con::lprint_number(c, static_cast<double>(last), End::kLine);
}

void print_results(Run& run) {
  con::Console& c = run.console;
  const ScoreState& s = run.score;
  lprint_tab(c, 5, "Band", End::kZone);
  for (const char* title : {"QSOs", "QSO pts.", "X Grids ="}) con::lprint(c, title, End::kZone);
  con::lprint(c, "Points", End::kLine);
  lprint_tab(c, 5, con::repeat('-', 63), End::kLine);
  // Bands count from 1 in these tables. The TOTALS row is taken from the score state, not added up
  // from the rows printed here.
  for (int b = 1; b <= kBandCount; ++b) {
    if (run.log.band_in_use[b] != 1) continue;
    print_results_row(c, con::numeric_text(run.log.band_mhz[b]) + " ", run.log.qso_count[b],
                      s.qso_points[b], run.log.grid_count[b], s.band_points[b]);
  }
  lprint_tab(c, 5, con::repeat('-', 63), End::kLine);
  print_results_row(c, "TOTALS", s.total_qsos, s.total_qso_points, s.total_grids, s.score);
}

// Today's date as MM/DD/YY.
std::string printing_date(con::Console& c) {
  const std::string date = con::date_text(c);  // mm-dd-yyyy
  // Picks characters 0-1, 3-4 and 8-9: 09-14-1991 becomes 09/14/91.
  return date.substr(0, 2) + "/" + date.substr(3, 2) + "/" + date.substr(8, 2);
}

void print_declaration_and_signature(Run& run) {
  con::Console& c = run.console;
  lprint_tab(c, 6, "I have observed all contest rules, as well as all regulations established",
             End::kLine);
  lprint_tab(c, 5, "for Amateur Radio in my country. This report is true and accurate", End::kLine);
  lprint_tab(c, 5, "to the best of my knowledge. I agree to be bound by the decisions of the",
             End::kLine);
  lprint_tab(c, 5, "ARRL Awards Committee.", End::kLine);
  empty_lines(c, 2);
  lprint_tab(c, 8,
             "Date   " + printing_date(c) +
                 "    Signed ________________________ Call:  " + run.station.call,
             End::kLine);
  empty_lines(c, 5);
  lprint_tab(c, 20, run.station.name, End::kLine);
  lprint_tab(c, 20, run.station.address, End::kLine);
  lprint_tab(c, 20, run.station.city, End::kLine);
}

void print_club_sheet(con::Console& c) {
  lprint_tab(c, 5, "Tin Foxes:", End::kLine);
  con::lnew_line(c);
  lprint_tab(c, 5, "The following is required by our contest committee and/or ARRL.", End::kLine);
  con::lnew_line(c);
  lprint_tab(c, 5, "1. Alpha check sheets are required regardless of QSO totals.", End::kLine);
  con::lnew_line(c);
  lprint_tab(c, 5, "2. Print the LOG by band to submit to ARRL, not sequentially.", End::kLine);
  con::lnew_line(c);
  lprint_tab(c, 5, "3. Make sure your printouts are correct. Dates, # new grids etc.", End::kLine);
}

}  // namespace

void print_summary_sheet(Run& run) {
  con::Console& c = run.console;
  const StationData& station = run.station;
  compute_score(run.log, run.score);
  lprint_tab(c, 5, run.contest.title);
  lprint_tab(c, 36, station.call);
  lprint_tab(c, 48, station.grid, End::kLine);
  empty_lines(c, 2);
  lprint_tab(c, 5, "Single operator station", End::kZone);
  con::lprint(c, station.section + " Section", End::kLine);
  empty_lines(c, 5);
  print_results(run);
  empty_lines(c, 3);
  // A score of a million or more is printed whole, with its commas.
  lprint_tab(c, 25, "Claimed score =" + con::thousands(static_cast<double>(run.score.score)),
             End::kLine);
  empty_lines(c, 7);
  if (run.contest.kind == kJanuarySweepstakes) {
    // With no club entered this line is left out, while the next is still printed with nothing
    // after its colon.
    if (!station.club.empty()) lprint_tab(c, 5, "Club participation ?    Yes", End::kLine);
    lprint_tab(c, 5, "ARRL Affiliated Club: " + station.club, End::kLine);
  }
  empty_lines(c, 2);
  print_declaration_and_signature(run);
  con::form_feed(c);
  // Comes after the summary's form feed, so the instructions get a sheet of their own. The flag is
  // set once they are printed and keeps them out of later summaries.
  if (is_recognised_club(station.club) && !run.printout.club_sheet_printed) {
    print_club_sheet(c);
    run.printout.club_sheet_printed = true;
    con::form_feed(c);
  }
}

}  // namespace kestrel
