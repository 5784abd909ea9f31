// The contest table: one row for each contest a log can belong to, with
// everything the suite knows of it. The contest code in a log's header
// names its row.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/bands.h"

namespace kestrel {

// Which of the contest periods (data/contest_period.h) a contest keeps.
enum class PeriodKind { kJanuary, kJuneAndSeptember, kAugust, kSprint };

struct Contest {
  const char* code;       // the contest code of the log's header: "1"
  const char* menu_item;  // its line in the contest or Sprint menu
  const char* title;      // follows the year in the contest title
  // The points of a QSO by point class; a Sprint counts its own band alone.
  std::array<int, kPointClasses> points;
  double sprint_mhz;  // a Sprint's band; 0 for the contests of every band
  PeriodKind period;
  const char* cabrillo;  // its Cabrillo CONTEST name; "" for a Sprint (SPRINT-<band>)
};

inline constexpr std::array<Contest, 11> kContests{{
    {"1",
     "1 - Jan. VHF Sweepstakes",
     " Jan. VHF Sweepstakes",
     {1, 2, 4, 8},
     0,
     PeriodKind::kJanuary,
     "ARRL-VHF-JAN"},
    {"2",
     "2 - June QSO Party",
     " June QSO Party",
     {1, 2, 3, 4},
     0,
     PeriodKind::kJuneAndSeptember,
     "ARRL-VHF-JUN"},
    {"3",
     "3 - ARRL UHF Contest",
     " August UHF Contest",
     {0, 3, 6, 12},
     0,
     PeriodKind::kAugust,
     "ARRL-UHF-AUG"},
    {"4",
     "4 - Sept. VHF QSO Party",
     " Sept. QSO Party",
     {1, 2, 3, 4},
     0,
     PeriodKind::kJuneAndSeptember,
     "ARRL-VHF-SEP"},
    {"5", "1 - 50 MHz Sprint", " ARRL 50 MHz Sprint", {}, 50, PeriodKind::kSprint, ""},
    {"6", "2 - 144 MHz Sprint", " ARRL 144 MHz Sprint", {}, 144, PeriodKind::kSprint, ""},
    {"7", "3 - 222 MHz Sprint", " ARRL 222 MHz Sprint", {}, 222, PeriodKind::kSprint, ""},
    {"8", "4 - 432 MHz Sprint", " ARRL 432 MHz Sprint", {}, 432, PeriodKind::kSprint, ""},
    {"9", "5 - 903 MHz Sprint", " ARRL 903 MHz Sprint", {}, 903, PeriodKind::kSprint, ""},
    {"10", "6 - 1296 MHz Sprint", " ARRL 1296 MHz Sprint", {}, 1296, PeriodKind::kSprint, ""},
    {"11", "7 - 2304 MHz Sprint", " ARRL 2304 MHz Sprint", {}, 2304, PeriodKind::kSprint, ""},
}};

// The points of a QSO on a band in a Sprint's own band.
constexpr int kSprintPoints = 1;

// The row of a contest code; null for a code of no contest.
const Contest* contest_of_code(std::string_view code);
bool is_sprint(const Contest& contest);
// The points of a QSO on band index `band_index`.
int points_on_band(const Contest& contest, int band_index);
// The band index of a Sprint's band; 0 for a contest of every band.
int sprint_band_index(const Contest& contest);
// A band a QSO may be logged on: a band of points, and every band in a
// Sprint (whose other bands are only left off its screens) or in a log of
// no contest.
bool contest_takes_band(const Contest* contest, int band_index);
// The contest menu's choices 1 to contest_choices() (the contests of every
// band), and the Sprint menu's 1 to sprint_choices().
int contest_choices();
int sprint_choices();
const Contest& contest_of_choice(int choice);
const Contest& sprint_of_choice(int choice);
// The contest of every band a contest menu choice stands for; null for any
// other number (a Sprint's, or no contest's).
const Contest* contest_of_kind(int kind);
// The Cabrillo CONTEST name of a contest code: SPRINT-144 for a Sprint, ""
// for a code of no contest.
std::string cabrillo_contest_of(std::string_view code);

}  // namespace kestrel
