// Key scripts that bring the whole logger to a given screen.
#pragma once

#include "scripted/scripted_backend.h"

namespace harness {

// A first start in an empty directory: no printer, the station data of
// QA3XYZ typed in, a new log JUNE93 in real time for the June QSO Party.
// The band prompt of the logging screen is next.
inline con::Script first_start_keys() {
  return con::Script{}
      .enter()
      .key("y")
      .line("qa3xyz")
      .line("Pat Doe, QA3XYZ")
      .enter()
      .enter()
      .line("fn31")
      .line("0")
      .line("ct")
      .enter()
      .line("june93")
      .type("1")
      .type("1")
      .type("2");
}

}  // namespace harness
