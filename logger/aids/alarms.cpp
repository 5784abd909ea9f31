// Sked alarms: ALARMhhmm sets one time, ALARMX up to ten in a row, ALARM0
// cancels them; the idle poll sounds the pending one in its second.
#include "aids/alarms.h"

namespace kestrel {
namespace {

constexpr int kSlots = 10;
constexpr int kLeastQsos = 5;

// "1430" as the clock shows that minute: "14:30:00".
std::string alarm_time(const std::string& hhmm) {
  return hhmm.substr(0, 2) + ":" + hhmm.substr(2, 2) + ":00";
}

void empty_slots(AidsState& aids) {
  for (int s = 1; s <= kSlots; ++s) aids.alarm_slots[s].clear();
}

void blank_dialogue(con::Console& c) {
  for (int row = 17; row <= 19; ++row) print_at(c, row, 5, con::spaces(40));
}

// The box that asks for the alarm at the current position; returns the line typed.
std::string ask_alarm_time(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  con::draw_box(c, 17, 5, 19, 34);
  print_at(c, 18, 7, "Enter alarm time # " + con::numeric_text(run.aids.alarm_position) + "  ");
  con::locate(c, 18, 30);
  return con::read_line(c, "");
}

// ALARMX: one time a slot from slot 1 on, until an empty line or ten times.
void enter_alarm_times(Run& run) {
  con::Console& c = run.console;
  AidsState& aids = run.aids;
  for (;;) {
    const std::string hhmm = ask_alarm_time(run);
    // Blanked before every new question, so a refused entry leaves no
    // characters behind in the answer field.
    blank_dialogue(c);
    if (hhmm.empty()) break;
    if (hhmm.size() != 4) {
      con::editor_beep(c);  // 600 Hz, 6 ticks
      continue;
    }
    aids.alarm_slots[aids.alarm_position] = alarm_time(hhmm);
    if (++aids.alarm_position > kSlots) break;
  }
  aids.alarm_position = 1;
}

}  // namespace

void alarm_command(Run& run, const std::string& entry) {
  AidsState& aids = run.aids;
  if (entry == "ALARM0") {
    empty_slots(aids);
    return;
  }
  aids.alarm_position = 1;
  if (entry == "ALARMX") {
    empty_slots(aids);
    enter_alarm_times(run);
  } else if (entry.size() == 9) {
    aids.alarm_slots[1] = alarm_time(entry.substr(5));
  }
}

bool check_alarm(Run& run) {
  AidsState& aids = run.aids;
  if (qso_total(run.log) < kLeastQsos) return false;
  if (aids.alarm_position < 1 || aids.alarm_position > kSlots) return false;
  std::string& pending = aids.alarm_slots[aids.alarm_position];
  if (pending.empty() || pending != con::time_text(run.console)) return false;
  pending.clear();
  con::alarm_tones(run.console);
  aids.alarm_sounded = true;
  ++aids.alarm_position;
  return true;
}

}  // namespace kestrel
