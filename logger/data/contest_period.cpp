// The contest periods by contest code.
#include "data/contest_period.h"

#include <array>

#include "data/contests.h"

namespace kestrel {
namespace {

// The Sprints are evenings of four hours, local time, anywhere in the
// country: their period takes the whole start date and the next morning up
// to 0859, so that an evening from the east coast to Hawaii lies inside it
// whether the start date is the evening's local date or the UTC date of its
// first QSO.
constexpr std::array<ContestPeriod, 5> kPeriods{{
    {"Jan. VHF Sweepstakes", "code 1", {0, 1900}, {2, 359}},
    {"June and Sept. QSO Party", "codes 2, 4", {0, 1800}, {2, 259}},
    {"August UHF Contest", "code 3", {0, 1400}, {1, 1400}},
    {"Sprints", "codes 5 to 11", {0, 0}, {1, 859}},
    {"a log of no contest", "other codes", {0, 0}, {2, 2359}},
}};

// The periods in the order of PeriodKind, then the one of no contest.
constexpr size_t kNoContest = 4;

}  // namespace

const ContestPeriod& contest_period_of(const std::string& contest_code) {
  const Contest* contest = contest_of_code(contest_code);
  return kPeriods[contest ? static_cast<size_t>(contest->period) : kNoContest];
}

std::span<const ContestPeriod> contest_periods() {
  return kPeriods;
}

}  // namespace kestrel
