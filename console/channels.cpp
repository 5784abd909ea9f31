// Tones, timed pauses, the UTC clock and the program run frame.
#include <ctime>
#include <utility>

#include "console.h"

namespace con {
namespace {

// Carries a program's run, tones, pauses and clock text to the machine through the console's
// Backend. The tone and pause functions present the screen before they block, so what was just
// drawn is visible meanwhile. Both pauses share one wait loop, and key_kept carries a key from one
// wait to a later read. Clock texts are built from Backend::now, so a scripted clock drives them
// too.
constexpr double kSecondsPerDay = 86400.0;

std::tm utc(Console& c) {
  std::time_t t = static_cast<std::time_t>(c.backend.now());
  std::tm parts{};
  gmtime_r(&t, &parts);
  return parts;
}

// Keeps only the last two decimal digits: 7 gives "07", 1993 gives "93". n must not be negative.
std::string two_digits(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

Console::~Console() = default;

std::string Backend::listen_datagrams(const std::string&, int, const std::string&) {
  return "not on this machine";
}

bool Backend::watch(int, short) {
  return false;
}

void Backend::unwatch(int) {}

void end_program(int status) {
  throw ProgramEnded{status};
}

int run_program(Console& c, const std::function<int(Console&)>& program) {
  int status = 0;
  try {
    status = program(c);
  } catch (const ProgramEnded& ended) {
    status = ended.status;
  }
  // Reached after end_program too, since its exception is caught above; any other exception skips
  // the flush and the last present.
  if (!c.printer_line.empty()) {
    c.backend.printer_write(c.printer_line);
    c.printer_line.clear();
  }
  c.backend.present(c.screen);
  return status;
}

void show_now(Console& c) {
  c.backend.present(c.screen);
}

void tone(Console& c, int hz, int ticks) {
  c.backend.present(c.screen);
  c.backend.tone(hz, ticks);
}

void error_beep(Console& c) {
  tone(c, 600, 5);
}
void attention_tone(Console& c) {
  tone(c, 700, 4);
}
void editor_beep(Console& c) {
  tone(c, 600, 6);
}

void alarm_tones(Console& c) {
  tone(c, 600, 10);
  tone(c, 700, 10);
  tone(c, 800, 12);
}

void short_beep(Console& c) {
  c.backend.present(c.screen);
  c.backend.short_beep();
}

namespace {

// The key that ended the wait early, or "" when it ran its time.
std::string wait(Console& c, double seconds, bool key_ends) {
  // Read before presenting, so the time spent drawing counts towards the pause.
  const double start = seconds_since_midnight(c);
  c.backend.present(c.screen);
  // The exchange empties key_kept, so a kept key ends just one wait.
  if (key_ends && !c.key_kept.empty()) return std::exchange(c.key_kept, "");
  for (;;) {
    double now = seconds_since_midnight(c);
    // From 86399 to 1 the clock reads 86401, so 2 seconds have passed.
    if (now < start) now += kSecondsPerDay;  // the clock passed midnight
    double left = seconds - (now - start);
    if (left <= 0) return "";
    if (!key_ends) {
      c.backend.sleep(left);
    } else if (std::string key = c.backend.read_key(left); !key.empty()) {
      return key;
    }
  }
}

}  // namespace

void pause(Console& c, double seconds, bool key_ends) {
  wait(c, seconds, key_ends);
}

void pause_keeping_key(Console& c, double seconds) {
  // A key kept earlier ends this wait at once and is stored again, so it survives.
  c.key_kept = wait(c, seconds, true);
}

std::string date_text(Console& c) {
  std::tm t = utc(c);
  return two_digits(t.tm_mon + 1) + "-" + two_digits(t.tm_mday) + "-" +
         std::to_string(t.tm_year + 1900);
}

std::string time_text(Console& c) {
  std::tm t = utc(c);
  return two_digits(t.tm_hour) + ":" + two_digits(t.tm_min) + ":" + two_digits(t.tm_sec);
}

double seconds_since_midnight(Console& c) {
  double now = c.backend.now();
  std::time_t whole = static_cast<std::time_t>(now);
  // The remainder needs whole seconds, so the fraction is added back: 90000.25 gives 3600.25.
  return static_cast<double>(whole % 86400) + (now - static_cast<double>(whole));
}

int clock_year(Console& c) {
  return utc(c).tm_year + 1900;
}

std::string month_name(int month) {
  static constexpr const char* kMonthNames[] = {"Jan",  "Feb", "March", "April", "May", "June",
                                                "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

std::string month_and_year(Console& c) {
  // One clock reading supplies both parts, so they agree: "06-15-1993" gives 6, then "June 1993".
  const std::string date = date_text(c);
  const int month = static_cast<int>(numeric_value(date.substr(0, 2)));
  return month_name(month) + " " + date.substr(date.size() - 4);
}

}  // namespace con
