// Maidenhead locators to the centres of their squares, and the great-circle
// distance and initial bearing between two of them.
#include "data/grid_geometry.h"

#include <cmath>
#include <numbers>
#include <string>

#include "data/grids.h"
#include "text.h"

namespace kestrel {
namespace {

// The subsquare letter's place from A (or a), or -1 when it is not one of
// the first `count` letters.
int letter_place(char ch, int count) {
  if (ch >= 'A' && ch < 'A' + count) return ch - 'A';
  if (ch >= 'a' && ch < 'a' + count) return ch - 'a';
  return -1;
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

}  // namespace

std::optional<GridCentre> grid_centre(std::string_view locator) {
  if (locator.size() != 4 && locator.size() != 6) return std::nullopt;
  // The square is a grid by the suite's one rule, in either case; the
  // subsquare of a 6-character locator is the geometry's own refinement.
  const std::string square = con::upper_case(locator.substr(0, 4));
  if (!is_grid(square)) return std::nullopt;
  // Field: 18 letters A to R of 20 degrees of longitude and 10 of latitude;
  // square: digits of 2 and 1 degrees; subsquare: 24 letters A to X of 5 and
  // 2.5 minutes.
  const int field_lon = square[0] - 'A';
  const int field_lat = square[1] - 'A';
  const int square_lon = square[2] - '0';
  const int square_lat = square[3] - '0';
  GridCentre centre{-90.0 + field_lat * 10 + square_lat, -180.0 + field_lon * 20 + square_lon * 2};
  if (locator.size() == 4) {
    centre.latitude += 0.5;
    centre.longitude += 1;
    return centre;
  }
  const int sub_lon = letter_place(locator[4], 24);
  const int sub_lat = letter_place(locator[5], 24);
  if (sub_lon < 0 || sub_lat < 0) return std::nullopt;
  centre.latitude += (sub_lat + 0.5) * 2.5 / 60;
  centre.longitude += (sub_lon + 0.5) * 5.0 / 60;
  return centre;
}

GridPath path_between(GridCentre from, GridCentre to) {
  const double lat1 = radians(from.latitude);
  const double lat2 = radians(to.latitude);
  const double dlon = radians(to.longitude - from.longitude);
  // The bearing's two components; their length with the cosine of the arc
  // gives the arc by atan2, which stays exact for short and near-antipodal
  // paths where the plain arc cosine loses its digits.
  const double east = std::cos(lat2) * std::sin(dlon);
  const double north =
      std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dlon);
  const double cos_arc =
      std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(dlon);
  GridPath path;
  path.km = degrees(std::atan2(std::hypot(east, north), cos_arc)) * kKmPerDegreeOfArc;
  double bearing = degrees(std::atan2(east, north));
  if (bearing < 0) bearing += 360;
  path.bearing = bearing >= 360 ? 0 : bearing;
  return path;
}

std::optional<GridPath> grid_path(std::string_view from, std::string_view to) {
  const std::optional<GridCentre> a = grid_centre(from);
  const std::optional<GridCentre> b = grid_centre(to);
  if (!a || !b) return std::nullopt;
  return path_between(*a, *b);
}

int whole_km(const GridPath& path) {
  return static_cast<int>(std::lround(path.km));
}

int whole_degrees(const GridPath& path) {
  return static_cast<int>(std::lround(path.bearing)) % 360;
}

}  // namespace kestrel
