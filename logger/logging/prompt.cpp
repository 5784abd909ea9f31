// The call-sign prompt, read key by key so that the screen keeps a running
// clock and the sked alarm can sound while the operator is idle. A key
// redraws only the prompt row; an idle second only the last QSO and clock.
#include <cmath>
#include <optional>

#include "aids/alarms.h"
#include "colours.h"
#include "console.h"
#include "logging/band_activity.h"
#include "logging/digital_qsos.h"
#include "logging/logging_steps.h"
#include "logging/rig.h"
#include "logging/station_net.h"

namespace kestrel {
namespace {

constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr int kMessageRow = 18;

void draw_prompt(Run& run) {
  con::Console& c = run.console;
  const LoggingState& l = run.logging;
  const int row = l.top_offset + kLoggingLayout.prompt;
  if (l.marker_redraw) {
    con::locate(c, row, 1);
    con::colour(c, con::kNormalText);
    con::print(c, " Call sign ");
    con::colour(c, kPromptField);
    con::print(c, ">" + con::spaces(12));
  }
  con::locate(c, row, 2);
  con::colour(c, con::kNormalText);
  if (l.typing) {
    con::print(c, "Call sign " + l.entry);
    con::colour(c, kPromptMarker);
    con::print(c, "_");
  } else {
    con::print(c, "Call sign ");
    con::colour(c, kPromptMarker);
    con::print(c, ">");
    con::colour(c, con::kNormalText);
    con::print(c, " " + l.entry);
  }
}

void print_message(con::Console& c, const std::string& text) {
  con::locate(c, kMessageRow, 5);
  con::colour(c, con::kNormalText);
  con::print(c, text);
}

// A key other than Enter. Keys that would put a line break or a double
// quote into the LOG file never reach the entry.
void take_key(Run& run, const std::string& key) {
  con::Console& c = run.console;
  LoggingState& l = run.logging;
  if (key.size() != 1) return;  // function and cursor keys
  const unsigned char ch = static_cast<unsigned char>(key[0]);
  if (ch != kBackspace && (ch < 32 || ch == 127)) return;
  if (ch == '"') {
    con::error_beep(c);
    return;
  }
  l.typing = true;
  l.marker_redraw = false;
  if (ch == ' ') {
    con::attention_tone(c);
    print_message(c, "You entered a space...?");
    l.entry += '_';
  } else if (ch == kBackspace) {
    if (l.entry.empty()) return;
    print_message(c, con::spaces(30));
    l.entry.pop_back();
    l.marker_redraw = true;
  } else {
    l.entry += key;
  }
}

// Seconds since midnight, whole.
long whole_second(con::Console& c) {
  return std::lround(std::floor(con::seconds_since_midnight(c)));
}

}  // namespace

std::variant<std::string, Redraw, BandOfTheRig> read_entry(Run& run) {
  con::Console& c = run.console;
  LoggingState& l = run.logging;
  long shown_second = -1;
  show_digital_lines(run);
  draw_rig_line(run, true);
  draw_net_lines(run);
  for (;;) {
    draw_prompt(run);
    std::string key;
    while (key.empty()) {
      key = con::upper_case(con::poll_key(c));
      run.aids.alarm_sounded = false;
      l.new_grid = false;
      if (key.empty() && digital_qsos_to_log(run)) return log_waiting_digital_qsos(run);
      if (key.empty()) {
        draw_digital_notice(run);
        draw_net_lines(run);
        draw_band_notice(run);
        draw_rig_line(run, false);
        if (l.entry.empty()) {
          if (std::optional<std::string> band = band_the_rig_is_on(run)) return BandOfTheRig{*band};
        }
      }
      if (!key.empty()) digital_lines_seen(run);
      if (!key.empty() || qso_total(run.log) < 5) continue;
      const long second = whole_second(c);
      if (second == shown_second) continue;
      shown_second = second;
      // An alarm that sounded brings back the whole screen, as M does.
      if (check_alarm(run)) return Redraw::kWholeScreen;
      draw_idle_line(run);
    }
    if (key[0] == kEnter && key.size() == 1) {
      draw_band_notice(run, true);
      l.typing = true;
      return l.entry;
    }
    take_key(run, key);
  }
}

}  // namespace kestrel
