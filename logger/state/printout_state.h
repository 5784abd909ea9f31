// The state of the printed log: page, line, UTC day and the print menu
// flags, and the page rule every log sheet follows.
#pragma once

#include "data/log_tables.h"

namespace kestrel {

// The page line counter stands at 7 under the seven-line page header; the
// page is full at 57, after 50 QSO lines.
constexpr int kFirstPrintedLine = 7;
constexpr int kPageFullLine = 57;
constexpr int kQsoLinesPerPage = kPageFullLine - kFirstPrintedLine;

struct PrintoutState {
  int page = 1;                       // log page number
  int page_line = kFirstPrintedLine;  // page line counter
  int utc_day = 1;                    // UTC day index 1 to 3
  bool from_menu = false;             // menu-printout flag
  bool no_page_numbers = false;
  bool several_days_warning = false;
  int total_pages = 0;              // page count shown by the entry-order printout from the menu
  bool club_sheet_printed = false;  // the club sheet comes with the first summary sheet only
};

inline bool page_is_full(const PrintoutState& printout) {
  return printout.page_line >= kPageFullLine;
}

// Where the per-QSO printout of a log just read had reached: the page and
// line after its QSOs, and the UTC day their times show.
void place_printout_after_load(PrintoutState& printout, const LogTables& log);

// How the per-QSO printout starts when logging begins: where it was, with the
// first page header of a new log, or with the whole log printed again.
enum class PrintoutStart { kWhereItWas, kFirstPageHeader, kWholeLogAgain };

}  // namespace kestrel
