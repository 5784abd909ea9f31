// The contest table shared by the contest menu and the restore of a log.
#include "startup/contest_kinds.h"

#include <array>

namespace kestrel {
namespace {

constexpr int kSprintKind = 5;

constexpr std::array<ContestKind, 4> kContests{{
    {"1 - Jan. VHF Sweepstakes", " Jan. VHF Sweepstakes", "1", ""},
    {"2 - June QSO Party", " June QSO Party", "2", ""},
    {"3 - ARRL UHF Contest", " August UHF Contest", "3", ""},
    {"4 - Sept. VHF QSO Party", " Sept. QSO Party", "4", ""},
}};

constexpr std::array<ContestKind, 7> kSprints{{
    {"1 - 50 MHz Sprint", " ARRL 50 MHz Sprint", "5", "50"},
    {"2 - 144 MHz Sprint", " ARRL 144 MHz Sprint", "6", "144"},
    {"3 - 222 MHz Sprint", " ARRL 222 MHz Sprint", "7", "222"},
    {"4 - 432 MHz Sprint", " ARRL 432 MHz Sprint", "8", "432"},
    {"5 - 903 MHz Sprint", " ARRL 903 MHz Sprint", "9", "903"},
    {"6 - 1296 MHz Sprint", " ARRL 1296 MHz Sprint", "10", "1296"},
    {"7 - 2304 MHz Sprint", " ARRL 2304 MHz Sprint", "11", "2304"},
}};

}  // namespace

const ContestKind& contest_of_choice(int choice) {
  return kContests.at(choice - 1);
}

const ContestKind& sprint_of_choice(int choice) {
  return kSprints.at(choice - 1);
}

void set_contest_of_code(ContestSettings& contest, const std::string& code) {
  for (size_t i = 0; i < kContests.size(); ++i) {
    if (code == kContests[i].code) contest.kind = static_cast<int>(i) + 1;
  }
  for (const ContestKind& sprint : kSprints) {
    if (code != sprint.code) continue;
    contest.kind = kSprintKind;
    contest.sprint = true;
    contest.sprint_band = sprint.sprint_band;
  }
}

}  // namespace kestrel
