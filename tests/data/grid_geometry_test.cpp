// Grid geometry: the texts taken as locators, the centres of their squares,
// and the published distances and headings of contest scoring.
#include "data/grid_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(GridGeometry, OnlyFourAndSixCharacterLocatorsAreTaken) {
  for (const char* text :
       {"FN42", "fn42", "FN42hn", "FN42HN", "AA00aa", "RR99xx", "RR72", "JN58qc"})
    EXPECT_TRUE(kestrel::is_locator(text)) << text;
  // Too short, too long, odd length, fields past R, subsquares past X, a
  // letter where a digit stands, and FT8's sign-off that has a grid's form.
  for (const char* text : {"", "FN3", "FN42H", "FN42hn1", "FN42hn12", "SN42", "FS42", "ZZ99",
                           "FN42yx", "FN42hy", "FNA2", "F142", "42FN", "FN 2", "RR73", "rr73"})
    EXPECT_FALSE(kestrel::is_locator(text)) << text;
}

TEST(GridGeometry, ALocatorStandsForTheCentreOfItsSquare) {
  struct Case {
    const char* locator;
    double latitude, longitude;
  };
  for (const Case& c :
       {Case{"FN42", 42.5, -71}, Case{"AA00", -89.5, -179}, Case{"RR99", 89.5, 179},
        Case{"FN42hn", 42.5625, -71.375}, Case{"AA00aa", -89.979166, -179.958333},
        Case{"RR99xx", 89.979166, 179.958333}, Case{"QF56od", -33.854166, 151.208333}}) {
    const std::optional<kestrel::GridCentre> centre = kestrel::grid_centre(c.locator);
    ASSERT_TRUE(centre) << c.locator;
    EXPECT_NEAR(centre->latitude, c.latitude, 1e-5) << c.locator;
    EXPECT_NEAR(centre->longitude, c.longitude, 1e-5) << c.locator;
  }
}

TEST(GridGeometry, PublishedContestDistancesAndHeadings) {
  struct Case {
    const char *from, *to;
    int km, degrees;
  };
  for (const Case& c : {Case{"JN58qc", "IO87lp", 1430, 323}, Case{"JN58", "IO87", 1366, 322}}) {
    const std::optional<kestrel::GridPath> path = kestrel::grid_path(c.from, c.to);
    ASSERT_TRUE(path) << c.from << "-" << c.to;
    EXPECT_EQ(kestrel::whole_km(*path), c.km) << c.from << "-" << c.to;
    EXPECT_EQ(kestrel::whole_degrees(*path), c.degrees) << c.from << "-" << c.to;
  }
}

TEST(GridGeometry, PathsNearlyHalfwayRoundTheEarth) {
  // FN20ll and OE29ll lie on opposite meridians, OE29ll 0.04 degrees nearer
  // the South Pole than the antipode: the short way runs over that pole,
  // 130.479 + 49.479 degrees of arc.
  const std::optional<kestrel::GridPath> over_the_pole = kestrel::grid_path("FN20ll", "OE29ll");
  ASSERT_TRUE(over_the_pole);
  EXPECT_NEAR(over_the_pole->km, 179.958333 * 111.2, 0.01);
  EXPECT_NEAR(over_the_pole->bearing, 180, 1e-6);
  // OE29kl is one subsquare west of that: 0.042 degrees of latitude and
  // 0.083 of longitude (0.063 of arc there) from the antipode, 8.4 km short
  // of the 20016 km halfway round.
  const std::optional<kestrel::GridPath> near = kestrel::grid_path("FN20ll", "OE29kl");
  ASSERT_TRUE(near);
  EXPECT_NEAR(near->km, 20016 - 8.4, 0.5);
}

TEST(GridGeometry, OneSquareIsNoDistanceAndAHeadingNearNorthIsShownAsZero) {
  const std::optional<kestrel::GridPath> same = kestrel::grid_path("FN42", "fn42");
  ASSERT_TRUE(same);
  EXPECT_EQ(same->km, 0);
  EXPECT_EQ(same->bearing, 0);
  // A bearing of 359.6 degrees reads as 0, never as 360.
  EXPECT_EQ(kestrel::whole_degrees(kestrel::GridPath{10, 359.6}), 0);
  EXPECT_FALSE(kestrel::grid_path("FN42", "RR73"));
  EXPECT_FALSE(kestrel::grid_path("FN3", "FN42"));
}

}  // namespace
