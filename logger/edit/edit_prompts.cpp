// The prompts of log changes: call signs, bands, times and grids.
#include "data/log_tables.h"
#include "edit/edit_session.h"

namespace kestrel::edit {
namespace {

bool has_quote(std::string_view text) {
  return text.find('"') != std::string_view::npos;
}

}  // namespace

std::string read_call(Session& s, std::string_view prompt) {
  return con::upper_case(con::read_line(s.console(), prompt));
}

std::string read_call_to_store(Session& s, std::string_view prompt) {
  for (;;) {
    std::string call = read_call(s, prompt);
    // An empty line has no quote and so gets through; callers take it as giving up.
    if (!has_quote(call)) return call;
    con::error_beep(s.console());
  }
}

// With `empty_cancels` false the result is never nullopt, and delete_qso relies on this when it
// dereferences it unchecked.
std::optional<std::string> read_valid_band(Session& s, std::string_view prompt,
                                           bool empty_cancels) {
  con::Console& c = s.console();
  for (;;) {
    std::string band = con::read_line(c, prompt);
    if (band.empty() && empty_cancels) return std::nullopt;
    if (band_index_of(s.log(), band) != 0) return band;
    con::error_beep(c);
    con::new_line(c);
    con::print(c, "Invalid band", con::End::kLine);
  }
}

std::string usual_band_text(Session& s, std::string_view band) {
  // Going through the index gives every accepted spelling of a band one text, which the exact
  // comparisons of bands need. Callers pass a band that read_valid_band has accepted.
  return band_text_of(s.log(), band_index_of(s.log(), band));
}

std::string read_time(Session& s, std::string_view prompt, bool empty_cancels) {
  return con::read_checked(s.console(), prompt, [&](const std::string& time) {
    return is_four_digits(time) || (empty_cancels && time.empty());
  });
}

std::string read_grid(Session& s, std::string_view prompt, bool blank_line_between) {
  con::Console& c = s.console();
  for (;;) {
    std::string grid = con::read_line(c, prompt);
    if (grid.empty()) return grid;
    // Upper-cased before it is returned, because grids are compared as exact text when the markers
    // are worked out: "fn31" must match a logged "FN31".
    grid = con::upper_case(grid);
    if (is_grid(grid)) return grid;
    if (blank_line_between) con::new_line(c);
  }
}

}  // namespace kestrel::edit
