// The station data of NAME.DAT as the logger holds them for the run.
#pragma once

#include <string>

namespace kestrel {

// The station whose printer takes the 10 CPI escape from the print menu,
// and whose run ends with the menu left on the screen.
constexpr const char* kPrinterSetupStation = "QA3XYZ";

struct StationData {
  std::string call;     // item 1
  std::string name;     // item 2: name, call sign line
  std::string address;  // item 3
  std::string city;     // item 4: city, state and zip
  std::string grid;     // item 5
  std::string club;     // item 6
  std::string section;  // item 7: ARRL section
};

}  // namespace kestrel
