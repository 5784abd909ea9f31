// The QSO rate table: one line for every run of QSOs logged in the same UTC
// hour, in log order, and the total.
#include "print/qso_rate.h"

#include <algorithm>
#include <cstdio>

namespace kestrel {
namespace {

using con::End;

// Walks the QSO records once, printing a line for each run of neighbours with the same hour, then
// the sum and a form feed. The hour is the two characters at offset 4 of grid_time; the offset is
// held to the text's size because substr throws beyond it.
int hour_of(const QsoRecord& qso) {
  return static_cast<int>(
      con::numeric_value(qso.grid_time.substr(std::min<size_t>(4, qso.grid_time.size()), 2)));
}

std::string hour_label(int hour) {
  char label[32];
  std::snprintf(label, sizeof label, "%02d00-%02d00", hour, hour + 1);
  return label;
}

void print_hour_line(con::Console& c, const std::string& label, int qsos) {
  lprint_tab(c, 10, label);
  con::ltab(c, 22);
  con::lprint_number(c, qsos, End::kLine);
}

}  // namespace

void print_qso_rate(Run& run) {
  con::Console& c = run.console;
  lprint_tab(c, 2, run.contest.title);
  lprint_tab(c, 35, "QSO Rate");
  lprint_tab(c, 46, run.station.call);
  lprint_tab(c, 56, run.station.grid, End::kLine);
  con::lnew_line(c);
  con::lnew_line(c);
  lprint_tab(c, 10, "GMT Hour");
  lprint_tab(c, 22, "QSOs", End::kLine);
  con::lnew_line(c);
  const int last = last_qso_record(run.log);
  int total = 0;
  for (int r = kFirstQsoRecord; r <= last;) {
    const int hour = hour_of(run.log.records[r]);
    int qsos = 0;
    // Moves the outer loop's r on, by at least one record since the first one matches itself.
    // Times 1358, 1402 and 1407 give lines of 1 and 2; an hour without QSOs gets no line.
    for (; r <= last && hour_of(run.log.records[r]) == hour; ++r) ++qsos;
    print_hour_line(c, hour_label(hour), qsos);
    total += qsos;
  }
  con::lnew_line(c);
  print_hour_line(c, "Total QSOs =", total);
  con::form_feed(c);
}

}  // namespace kestrel
