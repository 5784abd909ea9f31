// Options that do not fit the log they are given with: each gets a warning
// line, and the Cabrillo file is written as asked all the same.
#include <algorithm>
#include <set>

#include "submission.h"

namespace submission {
namespace {

bool blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// Whether a QSO line's band belongs in CATEGORY-BAND `category`; every band
// does in ALL and in VHF-FM-ONLY, whose bands are the operator's choice.
bool band_fits(const std::string& category, const SubmittedQso& q) {
  if (category == "ALL" || category == "VHF-FM-ONLY") return true;
  if (category == "VHF-3-BAND") return kestrel::band_row(q.band).vhf_three_band;
  return category_band_of(q.band_token) == category;
}

}  // namespace

std::vector<std::string> category_warnings(const ContestLog& log, const Options& options,
                                           const std::vector<SubmittedQso>& qsos) {
  std::vector<std::string> warnings;
  if (options.adif) return warnings;  // the categories are the Cabrillo header's
  if (!options.category_band.empty()) {
    size_t others = 0;
    std::vector<std::string> bands;
    for (const SubmittedQso& q : qsos) {
      if (band_fits(options.category_band, q)) continue;
      ++others;
      if (std::find(bands.begin(), bands.end(), q.band_token) == bands.end())
        bands.push_back(q.band_token);
    }
    if (others > 0) {
      std::string list;
      for (const std::string& b : bands) list += (list.empty() ? "" : ", ") + b;
      warnings.push_back("--band " + options.category_band + ": " + std::to_string(others) +
                         (others == 1 ? " QSO line" : " QSO lines") + " of other bands (" + list +
                         ") written and scored");
    }
  }
  if (!options.rover && options.category_station.rfind("ROVER", 0) == 0) {
    warnings.push_back("--station " + options.category_station +
                       " without --rover: CALLSIGN has no /R and the QSOs are not dated or "
                       "scored as a rover's");
  }
  if (options.location.empty() && blank(log.station.section)) {
    warnings.push_back(
        "the LOCATION line is empty: NAME.DAT has no ARRL section (give --location)");
  }
  return warnings;
}

}  // namespace submission
