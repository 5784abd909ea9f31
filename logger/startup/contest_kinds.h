// The contests a log can belong to: menu items, titles, codes, Sprint bands.
#pragma once

#include <string>

#include "state/settings.h"

namespace kestrel {

struct ContestKind {
  const char* menu_item;
  const char* title;  // follows the year in the contest title
  const char* code;
  const char* sprint_band;  // "" for the contests of every band
};

// Choices 1 to 4 of the contest menu.
const ContestKind& contest_of_choice(int choice);
// Choices 1 to 7 of the Sprint menu.
const ContestKind& sprint_of_choice(int choice);
// Sets the settings a contest code decides: kind, Sprint flag and band.
// An unknown code sets nothing.
void set_contest_of_code(ContestSettings& contest, const std::string& code);

}  // namespace kestrel
