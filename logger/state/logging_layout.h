// Where the parts of the logging screen stand, in one place for every file
// that writes to that screen. The rows from the QSO area down are counted
// from the top offset: below the command panel while it is on the screen,
// from the top once it has gone.
#pragma once

namespace kestrel {

struct LoggingLayout {
  int top_with_panel = 7;     // the top offset while the command panel shows
  int top_without_panel = 0;  // and once it has gone
  int prompt = 10;            // the call-sign prompt, below the top offset
  int first_message = 11;     // the message rows: the first below the top offset,
  int last_message = 22;      // the last on the screen
  int message_width = 50;     // the columns a message row's text takes
  int notice_row = 24;        // below everything else: the digital notice
  int rig_column = 56;        // and at its right, to column 79, the rig's line
};

inline constexpr LoggingLayout kLoggingLayout{};

}  // namespace kestrel
