// Contest settings and run settings, made at start-up and read everywhere.
#pragma once

#include <string>

namespace kestrel {

struct ContestSettings {
  int kind = 0;  // menu choice 1 to 5 (5 a Sprint); 3 the UHF contest
  bool sprint = false;
  std::string sprint_band;  // band text of a Sprint's band
  std::string title;        // header field 0: year and title text
  std::string start_date;   // header field 1: mm/dd
  std::string code;         // header field 2: "1" to "11"
  std::string year_text;    // four-digit year of the clock
  std::string year_suffix;  // "/" and the last two digits
  std::string day_date[4];  // day dates 1 to 3 (index 0 unused)
};

enum class LoggingMode { kRealTime, kAfterTheContest };

struct RunSettings {
  bool printer_in_use = false;
  LoggingMode logging_mode = LoggingMode::kRealTime;
  std::string base_name;
  std::string log_file_name;  // log_file_name(base_name)
  bool retrieved = false;
  std::string program_title = "KESTREL  v5.2";
};

}  // namespace kestrel
