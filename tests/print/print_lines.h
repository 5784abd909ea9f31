// Printer bytes cut into lines (CR LF ends), for tests that look at a few
// lines of a long printout.
#pragma once

#include <string>
#include <vector>

namespace print_lines {

inline std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    out.push_back(bytes.substr(start, end - start));
  }
  return out;
}

// The line without its trailing blanks.
inline std::string trimmed(const std::string& line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace print_lines
