// The one grid rule: fields A to R, two digits, and never RR73; the
// locators of the grid geometry stand on it.
#include "data/grids.h"

#include <gtest/gtest.h>

#include <string>

#include "data/grid_geometry.h"

namespace {

TEST(GridRule, FieldsAToRAndTwoDigitsAndNeverRr73) {
  struct Case {
    const char* text;
    bool grid;
  };
  const Case cases[] = {
      {"FN31", true},  {"AA00", true},  {"RR99", true},  {"RR72", true},    {"JO01", true},
      {"RA73", true},  {"AR73", true},  {"FS31", false}, {"SN42", false},   {"ZZ99", false},
      {"RR73", false}, {"fn31", false}, {"FN3", false},  {"FN31P", false},  {"F131", false},
      {"FNA1", false}, {"", false},     {"FN 1", false}, {"FN31PR", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kestrel::is_grid(c.text), c.grid) << c.text;
    // A locator is a grid, with or without its subsquare.
    if (std::string(c.text).size() == 4 && c.text != std::string("fn31")) {
      EXPECT_EQ(kestrel::is_locator(c.text), c.grid) << c.text;
      EXPECT_EQ(kestrel::is_locator(std::string(c.text) + "mm"), c.grid) << c.text;
    }
  }
  // The grid rule takes upper case (what is typed is folded first); a
  // locator may be written in either.
  EXPECT_TRUE(kestrel::is_locator("fn31"));
  EXPECT_TRUE(kestrel::is_locator("fn31pr"));
  EXPECT_FALSE(kestrel::is_locator("RR73aa")) << "no subsquare makes the sign-off a grid";
}

TEST(GridRule, FieldsAreTwoLettersAToR) {
  for (const char* field : {"AA", "FN", "RR", "JO"}) EXPECT_TRUE(kestrel::is_field(field)) << field;
  for (const char* text : {"", "F", "FNN", "FS", "SA", "ZZ", "fn", "F1"})
    EXPECT_FALSE(kestrel::is_field(text)) << text;
}

}  // namespace
