// A small log for the operator-aid scenarios: QSOs on one band, every third
// one a new grid, at times 1800, 1801, ...
#pragma once

#include <string>
#include <vector>

#include "data/log_tables.h"

namespace aids_fixture {

inline std::string two_digits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// QSO n (from 1): call Q<n>AB, grid FN<n mod 100>, time 18<n>.
inline std::vector<kestrel::QsoRecord> qsos(int n, const std::string& band = "144") {
  std::vector<kestrel::QsoRecord> out;
  int grids = 0;
  for (int i = 1; i <= n; ++i) {
    std::string field = "FN" + two_digits(i) + "18" + two_digits(i);
    if (i % 3 == 1) {
      ++grids;
      field += (grids < 10 ? " " : "") + std::to_string(grids) + " - " + band;
    } else {
      field += " ";
    }
    out.push_back({band, field, "Q" + std::to_string(i) + "AB"});
  }
  return out;
}

}  // namespace aids_fixture
