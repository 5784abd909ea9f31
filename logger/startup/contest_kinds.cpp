// The contest menus' view of the contest table, shared by the contest menu
// and the restore of a log.
#include "startup/contest_kinds.h"

#include "text.h"

namespace kestrel {
namespace {

constexpr int kSprintKind = 5;

}  // namespace

void set_contest_of_code(ContestSettings& contest, const std::string& code) {
  const Contest* row = contest_of_code(code);
  if (!row) return;
  if (!is_sprint(*row)) {
    for (int choice = 1; choice <= contest_choices(); ++choice) {
      if (&contest_of_choice(choice) == row) contest.kind = choice;
    }
    return;
  }
  contest.kind = kSprintKind;
  contest.sprint = true;
  contest.sprint_band = con::numeric_text(row->sprint_mhz).substr(1);
}

}  // namespace kestrel
