// What the dialogues of log changes share, from the command C until logging
// resumes: the run, the log as the LOG file holds it, whether there are
// changes to save, and the prompts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "run.h"

namespace kestrel::edit {

struct Session {
  Run& run;
  const LogTables log_on_disk = run.log;  // every QSO logged is on disk
  bool changes_pending = false;
  bool saved = false;  // the LOG file was rewritten with the changes

  con::Console& console() { return run.console; }
  LogTables& log() { return run.log; }
  bool sprint() const { return run.contest.sprint; }
};

// The menu choices of the edit menu.
void add_qso(Session& s);
void change_qso(Session& s);
void delete_qso(Session& s);

// The edit duplicate check with its screens: true when the call is already
// logged on the band (exact texts).
bool is_dupe(Session& s, const std::string& call, const std::string& band);

// A call sign read after the prompt and upper-cased; "" when the line is empty.
std::string read_call(Session& s, std::string_view prompt);
// The same for a call sign that will be stored: a double quote would break
// the LOG file's lines, so it is refused with the error beep and asked again.
std::string read_call_to_store(Session& s, std::string_view prompt);
// A band text that is one of the contest bands, as typed; every other text
// gives the error beep and "Invalid band" and is asked again. With
// `empty_cancels` an empty line gives nullopt.
std::optional<std::string> read_valid_band(Session& s, std::string_view prompt, bool empty_cancels);
// The band's usual text ("144" for "0144"), as bands are stored.
std::string usual_band_text(Session& s, std::string_view band);
// A time of four digits; other entries are asked again silently. With
// `empty_cancels` an empty line gives "".
std::string read_time(Session& s, std::string_view prompt, bool empty_cancels);
// A grid of four characters, upper-cased; "" when the line is empty. Other
// entries (and a double quote) are asked again silently, after an empty line
// when `blank_line_between`.
std::string read_grid(Session& s, std::string_view prompt, bool blank_line_between);

}  // namespace kestrel::edit
