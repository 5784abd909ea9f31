// The contest's UTC start date and the dates of its second and third day.
#include <algorithm>
#include <cstdio>

#include "startup/startup_steps.h"

namespace kestrel {
namespace {

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Checks neither length nor digits, so callers validate the text first. "07" gives 0 * 10 + 7 = 7.
int two_digits(std::string_view text, size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

std::string month_day(int month, int day) {
  char text[32];  // room for any int, so the compiler sees nothing cut
  std::snprintf(text, sizeof text, "%02d/%02d", month, day);
  return text;
}

// The size test must come first: it keeps date[2] and both substr calls in range. "01/20" is then
// judged as "0120".
bool is_start_date(std::string_view date, int year) {
  return date.size() == 5 && date[2] == '/' &&
         is_month_and_day(std::string(date.substr(0, 2)) + std::string(date.substr(3)), year);
}

}  // namespace

int days_in_month(int month, int year) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 lets is_month_and_day reject month 13 without a month test, as no day from 1 up fits.
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month];
}

bool is_month_and_day(std::string_view mmdd, int year) {
  if (mmdd.size() != 4) return false;
  for (char ch : mmdd) {
    if (!is_digit(ch)) return false;
  }
  const int day = two_digits(mmdd, 2);
  return day >= 1 && day <= days_in_month(two_digits(mmdd, 0), year);
}

std::string ask_start_date(Run& run) {
  con::Console& c = run.console;
  const int year = con::clock_year(c);
  for (;;) {
    con::new_line(c);
    std::string entry = con::read_line(c, "Enter UTC start date of contest  ex: 0120  MMDD  ");
    // The year is the clock's, so 0229 passes only in a leap year. "0120" is returned as "01/20".
    if (is_month_and_day(entry, year)) return entry.substr(0, 2) + "/" + entry.substr(2);
  }
}

void form_day_dates(ContestSettings& contest, int year) {
  const std::string& start = contest.start_date;
  contest.day_date[1] = start;
  for (int d = 2; d <= kLastUtcDay; ++d) {
    if (is_start_date(start, year)) {
      int month = two_digits(start, 0);
      int day = two_digits(start, 3) + d - 1;
      // From 12/31, day 3 starts as 33: less 31 it is 2, and 12 % 12 + 1 gives month 1, so
      // "01/02". The days must come off before the month moves on, since the length needed is the
      // old month's.
      if (day > days_in_month(month, year)) {
        day -= days_in_month(month, year);
        month = month % 12 + 1;
      }
      contest.day_date[d] = month_day(month, day);
    } else {
      // A hand-edited start date: the day number counts on in its month.
      const double day =
          std::clamp(con::numeric_value(start.size() > 3 ? start.substr(3) : ""), -1e6, 1e6);
      char text[64];
      // No rollover here: "02/30" gives "02/31" for day 2. The clamp to a million keeps the cast
      // and the sum within int.
      std::snprintf(text, sizeof text, "%s/%02d", start.substr(0, 2).c_str(),
                    static_cast<int>(day) + d - 1);
      contest.day_date[d] = text;
    }
  }
}

}  // namespace kestrel
