// The mode a QSO goes out with in the submission, from the rig's mode name,
// and the log's CATEGORY-MODE from the modes of all its QSOs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// "PH", "CW", "FM" or "DG"; "" for a mode of no kind known (the submission's
// own --mode then stands).
std::string cabrillo_mode_of(std::string_view rig_mode);

// CATEGORY-MODE of a log whose QSOs go out with these Cabrillo modes:
// SSB, CW, FM or DIGI when all are of one mode, MIXED when not; "" for none.
std::string category_mode_of(const std::vector<std::string>& cabrillo_modes);

}  // namespace kestrel
