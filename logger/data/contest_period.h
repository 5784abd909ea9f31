// The hours of each contest, counted in contest days from the start date of
// the log's header: a QSO of the contest lies within them, whatever day the
// log sheets would give it.
#pragma once

#include <span>
#include <string>

namespace kestrel {

// A moment of a contest: the contest day (0 the start date) and the UTC time
// as the log keeps it, hhmm.
struct ContestMoment {
  int day = 0;
  int hhmm = 0;
  auto operator<=>(const ContestMoment&) const = default;
};

struct ContestPeriod {
  const char* contests;  // whom the period is for, as the operator names them
  const char* codes;     // their contest codes, "codes 2, 4"
  ContestMoment first;   // the first minute of the contest
  ContestMoment last;    // its last minute, included
  bool holds(ContestMoment when) const { return first <= when && when <= last; }
};

// The period of a contest code. A code of no contest gets the three contest
// days the log sheets know, 0000 of the start date to 2359 two days later.
const ContestPeriod& contest_period_of(const std::string& contest_code);
// Every period, the one of no contest last, for listings.
std::span<const ContestPeriod> contest_periods();

}  // namespace kestrel
