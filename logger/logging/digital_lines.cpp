// The digital QSOs' lines at the call-sign prompt: what became of the QSOs
// just taken on the message rows, and row 24's notice of what holds.
#include "colours.h"
#include "console.h"
#include "logging/digital_qsos.h"
#include "logging/rig.h"

namespace kestrel {
namespace {

constexpr double kRefusalShownSeconds = 10;

bool names_a_qso(const std::string& line) {
  return line.rfind(kDigitalQsoLine, 0) == 0;
}

// Where the lines of the QSO that `at` falls in begin, or of the next one:
// lines cut to the room left begin with a QSO's own line (unless one QSO's
// lines alone pass the room).
size_t whole_qso_from(const std::vector<std::string>& lines, size_t at) {
  size_t from = at;
  while (from > 0 && from < lines.size() && !names_a_qso(lines[from])) ++from;
  return from < lines.size() ? from : at;
}

}  // namespace

void show_digital_lines(Run& run) {
  con::Console& c = run.console;
  DigitalState& d = run.digital;
  LoggingState& l = run.logging;
  if (d.entry_kept) {
    l.entry = d.kept_entry;
    l.typing = d.kept_typing;
    d.entry_kept = false;
  }
  draw_digital_notice(run);
  con::colour(c, con::kNormalText);
  if (d.report.empty()) return;
  // The new lines first (the last ones when they do not all fit), then
  // the refusals shown lately, while they stay.
  const int first_row = l.top_offset + kLoggingLayout.first_message;
  const size_t room = static_cast<size_t>(kLoggingLayout.last_message - first_row + 1);
  if (digital_clock(run) >= d.refusal_shown_until) d.refusals_shown.clear();
  const size_t skip = whole_qso_from(d.report, d.report.size() > room ? d.report.size() - room : 0);
  std::vector<std::string> lines(d.report.begin() + static_cast<long>(skip), d.report.end());
  // Each refusal shown again whole, with the line naming its QSO, or not.
  for (size_t i = 0; i < d.refusals_shown.size();) {
    size_t end = i + 1;
    while (end < d.refusals_shown.size() && !names_a_qso(d.refusals_shown[end])) ++end;
    if (lines.size() + (end - i) <= room)
      lines.insert(lines.end(), d.refusals_shown.begin() + static_cast<long>(i),
                   d.refusals_shown.begin() + static_cast<long>(end));
    i = end;
  }
  // Each row to its end: nothing of an earlier screen stays beside them.
  for (int row = first_row; row <= kLoggingLayout.last_message; ++row)
    print_at(c, row, 1, con::spaces(con::kCols));
  for (size_t i = 0; i < lines.size(); ++i)
    print_at(c, first_row + static_cast<int>(i), 1, lines[i]);
  // A refusal with the line that names its QSO (lines such as "Worked on"
  // or a journal's disk error may stand between them).
  for (size_t i = 0; i < d.report.size(); ++i) {
    if (d.report[i].rfind(kNotLogged, 0) != 0) continue;
    std::vector<std::string> refusal{d.report[i]};
    for (size_t j = i; j-- > 0;) {
      if (!names_a_qso(d.report[j])) continue;
      refusal.insert(refusal.begin(), d.report[j]);
      break;
    }
    d.refusals_shown.insert(d.refusals_shown.begin(), refusal.begin(), refusal.end());
    d.refusal_shown_until = digital_clock(run) + kRefusalShownSeconds;
  }
  d.report.clear();
}

void draw_digital_notice(Run& run) {
  con::Console& c = run.console;
  DigitalState& d = run.digital;
  if (d.notice.empty() && !d.notice_changed) return;
  const con::Screen& s = c.screen;
  const int saved_row = s.row, saved_col = s.col, saved_fg = s.fg, saved_bg = s.bg;
  if (d.notice_changed) {
    con::colour(c, con::kNormalText);
    // Up to the rig's line, when there is one, which keeps its place.
    print_at(c, kLoggingLayout.notice_row, 1, con::spaces(rig_line_column(run) - 1));
    d.notice_changed = false;
  }
  if (!d.notice.empty()) {
    // In the colours of the status line, as the logger's other warnings.
    con::colour(c, kTitleLine);
    const size_t room = static_cast<size_t>(rig_line_column(run) - 4);
    print_at(c, kLoggingLayout.notice_row, 1, " " + d.notice.substr(0, room) + " ");
  }
  con::locate(c, saved_row, saved_col);
  con::colour(c, saved_fg, saved_bg);
}

void digital_lines_seen(Run& run) {
  run.digital.refusals_shown.clear();
}

}  // namespace kestrel
