// The grid geometry checked against an independent implementation, Hamlib's
// locator functions, over pairs in both hemispheres, in one square, across
// the 180th meridian and at or near the antipode.
#include <gtest/gtest.h>
#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <cmath>
#include <string>

#include "data/grid_geometry.h"

namespace {

struct HamlibPath {
  double km, azimuth;
};

HamlibPath hamlib_path(const std::string& from, const std::string& to) {
  double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
  EXPECT_EQ(locator2longlat(&lon1, &lat1, from.c_str()), RIG_OK) << from;
  EXPECT_EQ(locator2longlat(&lon2, &lat2, to.c_str()), RIG_OK) << to;
  HamlibPath path{};
  EXPECT_EQ(qrb(lon1, lat1, lon2, lat2, &path.km, &path.azimuth), RIG_OK) << from << "-" << to;
  return path;
}

// Difference of two headings on the compass, 0 to 180.
double heading_difference(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360);
  return d > 180 ? 360 - d : d;
}

class GridGeometryAgainstHamlib : public testing::Test {
 protected:
  void SetUp() override { rig_set_debug(RIG_DEBUG_NONE); }
};

TEST_F(GridGeometryAgainstHamlib, CentresOfSquares) {
  for (const char* locator :
       {"FN42", "FN42hn", "AA00", "AA00aa", "RR99xx", "QF56od", "JN58qc", "GG66"}) {
    double lon = 0, lat = 0;
    ASSERT_EQ(locator2longlat(&lon, &lat, locator), RIG_OK) << locator;
    const std::optional<kestrel::GridCentre> centre = kestrel::grid_centre(locator);
    ASSERT_TRUE(centre) << locator;
    EXPECT_NEAR(centre->latitude, lat, 1e-6) << locator;
    EXPECT_NEAR(centre->longitude, lon, 1e-6) << locator;
  }
}

TEST_F(GridGeometryAgainstHamlib, DistancesAndHeadings) {
  struct Pair {
    const char *from, *to;
    bool heading_defined = true;  // false for squares exactly opposite on the earth
  };
  // Hamlib takes a path within some km of the antipode as the antipode
  // itself (20016 km, heading 0); the nearest opposite pairs here stay
  // outside that, and the grid geometry tests check the closer ones.
  const Pair pairs[] = {
      {"FN42", "EM12"},        {"FN42hn", "DM79lr"}, {"JN58qc", "IO87lp"}, {"JN58", "IO87"},
      {"FN20", "FN20"},        {"FN20xa", "FN20xa"}, {"FN20aa", "FN20xx"}, {"FN42", "QF56"},
      {"GG66", "FN31"},        {"QF56od", "PM95uq"}, {"RE78ir", "QF22le"}, {"BL11", "QM06"},
      {"AP20", "RP20"},        {"RO20xm", "AO20am"}, {"JJ00aa", "II99xx"}, {"KP20le", "KP20le"},
      {"FN20", "OE29", false}, {"FN20", "OE28"},     {"FN20ll", "OE29aa"}, {"FN20", "OE39"},
      {"AA00", "RR99"},        {"CM87", "LG39"},     {"FN42", "FN43"},     {"FN42", "GN02"},
      {"AR09", "RA90"},        {"AJ00aa", "RI99xx"},
  };
  for (const Pair& p : pairs) {
    const std::optional<kestrel::GridPath> ours = kestrel::grid_path(p.from, p.to);
    ASSERT_TRUE(ours) << p.from << "-" << p.to;
    const HamlibPath theirs = hamlib_path(p.from, p.to);
    EXPECT_NEAR(ours->km, theirs.km, 0.5) << p.from << "-" << p.to;
    if (p.heading_defined && ours->km > 0.5) {
      EXPECT_LE(heading_difference(ours->bearing, theirs.azimuth), 1.0)
          << p.from << "-" << p.to << ": " << ours->bearing << " against " << theirs.azimuth;
    }
  }
}

}  // namespace
