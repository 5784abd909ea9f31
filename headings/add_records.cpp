// "2 - Add Records": the record screen with its light-shade fields, the call
// sign (up to 6 characters) and the heading (up to 3); each record goes to
// disk before the next is asked for.
#include <algorithm>

#include "entries.h"
#include "saving.h"
#include "screens.h"

namespace headings {
namespace {

constexpr size_t kCallLength = 6;
constexpr size_t kHeadingLength = 3;
constexpr char kLightShade = '\xB0';

void record_screen(con::Console& c, int record) {
  con::print(c, "Record number ");
  con::print_number(c, record);
  con::tab(c, 25);
  con::print(c, "Hit [ Enter ] to quit", con::End::kLine);
  con::new_line(c);
  if (record == kSlots) {
    con::tab(c, 10);
    con::print(c, "Last record - 100 max.", con::End::kLine);
  }
  con::new_line(c);
  con::locate(c, 6, 5);
  con::print(c, "Call Sign " + con::repeat(kLightShade, kCallLength));
  con::locate(c, 8, 5);
  con::print(c, "Heading (deg) " + con::repeat(kLightShade, kHeadingLength));
}

// The field at (row, col) shaded again, with the echo of a refused entry
// that ran past it blanked.
void clear_field(con::Console& c, int row, int col, size_t longest, size_t typed) {
  const int shaded = static_cast<int>(longest);
  con::locate(c, row, col);
  con::print(c, con::repeat(kLightShade, shaded) +
                    con::spaces(std::max(static_cast<int>(typed) - shaded, 0)));
}

// Reads the field at (row, col) until it fits; the editor beep refuses it
// and the field is shown empty for the next try.
std::string field_entry(con::Console& c, int row, int col, size_t longest) {
  for (;;) {
    con::locate(c, row, col);
    std::string text = con::read_line(c, "");
    const bool too_long = text.size() > longest;
    if (too_long) con::editor_beep(c);
    if (!too_long && !refused_for_quotes(c, text)) return text;
    clear_field(c, row, col, longest, text.size());
  }
}

}  // namespace

void add_records(con::Console& c, Headings& h) {
  BeamTable& table = h.table;
  for (;;) {
    con::clear_screen(c);
    con::new_line(c);
    if (table.count >= kSlots) return;
    const int record = ++table.count;
    record_screen(c, record);
    BeamRecord& added = table.slots[record];
    added.call_sign = field_entry(c, 6, 15, kCallLength);
    if (added.call_sign.empty()) {
      --table.count;
      return;
    }
    added.call_sign = con::upper_case(added.call_sign);
    added.heading = field_entry(c, 8, 19, kHeadingLength);
    if (!store_new_record(c, h)) {
      added = {};
      --table.count;
      return;
    }
    h.sorted = false;
  }
}

}  // namespace headings
