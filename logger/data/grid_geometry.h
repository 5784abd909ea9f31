// Grid geometry: where a Maidenhead locator lies, and the heading and the
// distance from one locator to another as VHF contest scoring reckons them
// (centre of each square, spherical earth, 111.2 km per degree of arc).
#pragma once

#include <optional>
#include <string_view>

namespace kestrel {

// The centre of a locator's square in degrees, north and east positive.
struct GridCentre {
  double latitude = 0;
  double longitude = 0;
};

// The great-circle path from one square's centre to another's.
struct GridPath {
  double km = 0;
  double bearing = 0;  // initial heading in degrees true, 0 up to 360; 0 for one square
};

constexpr double kKmPerDegreeOfArc = 111.2;

// A locator: a grid by the suite's grid rule (data/grids.h), in either case
// (FN42, fn42), or one followed by its subsquare, A to X (FN42hn); any other
// text is refused, never guessed at: FN3, FN42H, ZZ99, and FT8's sign-off RR73.
std::optional<GridCentre> grid_centre(std::string_view locator);
inline bool is_locator(std::string_view text) {
  return grid_centre(text).has_value();
}

GridPath path_between(GridCentre from, GridCentre to);
// Empty when either text is not a locator.
std::optional<GridPath> grid_path(std::string_view from, std::string_view to);

// The figures as the operator reads them: whole km, whole degrees 0 to 359.
int whole_km(const GridPath& path);
int whole_degrees(const GridPath& path);

}  // namespace kestrel
