// The contest periods by contest code.
#include "data/contest_period.h"

#include <array>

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

}  // namespace

const ContestPeriod& contest_period_of(const std::string& contest_code) {
  if (contest_code == "1") return kPeriods[0];
  if (contest_code == "2" || contest_code == "4") return kPeriods[1];
  if (contest_code == "3") return kPeriods[2];
  for (int code = 5; code <= 11; ++code) {
    if (contest_code == std::to_string(code)) return kPeriods[3];
  }
  return kPeriods[4];
}

std::span<const ContestPeriod> contest_periods() {
  return kPeriods;
}

}  // namespace kestrel
