// A run's whole screen compared with a picture of it written in the test:
// EXPECT_PICTURE(run, R"(...)") with the 25 rows, each without its trailing
// blanks, so that a failure names the rows that differ.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "harness/program_run.h"

namespace harness {

// The rows of a picture written as a raw string that opens on a line of its
// own (the line break after R"( is dropped), so that each row stands in the
// source at the screen's own columns.
inline std::string picture(const char* rows) {
  return std::string(rows[0] == '\n' ? rows + 1 : rows);
}

inline std::vector<std::string> picture_rows(const std::string& picture) {
  std::vector<std::string> rows;
  std::istringstream in(picture);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Each row that differs, numbered, as the screen shows it and as drawn,
// between bars so that a blank at either end can be seen.
inline ::testing::AssertionResult same_picture(const char*, const char*, const std::string& shown,
                                               const std::string& drawn) {
  if (shown == drawn) return ::testing::AssertionSuccess();
  const std::vector<std::string> screen = picture_rows(shown), wanted = picture_rows(drawn);
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "the screen differs from its picture:\n";
  for (size_t r = 0; r < std::max(screen.size(), wanted.size()); ++r) {
    const std::string is = r < screen.size() ? "|" + screen[r] + "|" : "(no row)";
    const std::string was = r < wanted.size() ? "|" + wanted[r] + "|" : "(no row)";
    if (is == was) continue;
    failure << "row " << (r < 9 ? " " : "") << r + 1 << " shows " << is << "\n"
            << "     picture " << was << "\n";
  }
  return failure;
}

}  // namespace harness

#define EXPECT_PICTURE(run, rows) \
  EXPECT_PRED_FORMAT2(::harness::same_picture, (run).picture(), ::harness::picture(rows))
