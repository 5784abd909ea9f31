// Lookups on the contest table.
#include "data/contests.h"

#include <string>

namespace kestrel {
namespace {

// The `choice`-th row of the contest table that is (or is not) a Sprint.
const Contest* row_of_choice(bool sprint, int choice) {
  int seen = 0;
  for (const Contest& contest : kContests) {
    // The Sprint test stands before the count, so rows of the other sort use up no choice number:
    // Sprint choice 2 is the row with code "6".
    if (is_sprint(contest) == sprint && ++seen == choice) return &contest;
  }
  return nullptr;
}

int rows(bool sprint) {
  int count = 0;
  for (const Contest& contest : kContests) count += is_sprint(contest) == sprint;
  return count;
}

}  // namespace

int contest_choices() {
  return rows(false);
}

int sprint_choices() {
  return rows(true);
}

// The choice must lie in 1 to contest_choices(), as there is no row to refer to outside it;
// contest_of_kind checks this before calling.
const Contest& contest_of_choice(int choice) {
  return *row_of_choice(false, choice);
}

const Contest& sprint_of_choice(int choice) {
  return *row_of_choice(true, choice);
}

const Contest* contest_of_kind(int kind) {
  return kind >= 1 && kind <= contest_choices() ? &contest_of_choice(kind) : nullptr;
}

const Contest* contest_of_code(std::string_view code) {
  for (const Contest& contest : kContests) {
    if (code == contest.code) return &contest;
  }
  return nullptr;
}

bool is_sprint(const Contest& contest) {
  return contest.sprint_mhz != 0;
}

int sprint_band_index(const Contest& contest) {
  for (int b = 1; b <= kBandCount; ++b) {
    // Exact comparison of doubles works because both tables write the same whole numbers. The 0 of
    // a contest that is no Sprint matches no band.
    if (band_row(b).mhz == contest.sprint_mhz) return b;
  }
  return 0;
}

int points_on_band(const Contest& contest, int band_index) {
  // Sprints must branch off before the points lookup, because their points rows are all zero.
  if (is_sprint(contest)) return band_index == sprint_band_index(contest) ? kSprintPoints : 0;
  return contest.points[static_cast<int>(band_row(band_index).point_class)];
}

bool contest_takes_band(const Contest* contest, int band_index) {
  // The Sprint test comes before the points, which would refuse a Sprint's other bands. In the
  // August contest 50 MHz earns 0 and is refused.
  return !contest || is_sprint(*contest) || points_on_band(*contest, band_index) > 0;
}

std::string cabrillo_contest_of(std::string_view code) {
  const Contest* contest = contest_of_code(code);
  if (!contest) return "";
  if (!is_sprint(*contest)) return contest->cabrillo;
  // Code "10" has 1296 MHz, band index 6, and so gives SPRINT-1.2G.
  return std::string("SPRINT-") + band_row(sprint_band_index(*contest)).cabrillo;
}

}  // namespace kestrel
