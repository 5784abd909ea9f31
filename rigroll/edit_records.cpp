// "1 - Edit/check records": one record a screen, Enter for the next; its
// band, transmitter, receiver or antenna changed, or the record deleted.
#include <cmath>

#include "entries.h"
#include "saving.h"
#include "screens.h"

namespace rigroll {
namespace {

// Loops over one screen a record: record_screen shows the record at browse_position, an empty
// reply moves on, and a number leads to a change, a deletion or the way out. Edits work directly
// on the table in memory and set changes_pending; the file is written only on leaving through
// kDone.
enum Choice { kBand = 1, kTransmitter, kReceiver, kAntenna, kDelete, kDone };

// The record screen; returns the reply, with the cursor put back on its row.
std::string record_screen(con::Console& c, Rigroll& r) {
  int& position = r.browse_position;
  // The position wraps before it indexes the table, and the reference carries the result back to
  // edit_records: with 5 records, 6 becomes 1 and 0 becomes 5.
  if (position < 1) position = r.table.count;
  if (position > r.table.count) position = 1;
  const EquipmentRecord& record = r.table.slots[position];
  con::clear_screen(c);
  con::new_line(c);
  for (const std::string* line :
       {&record.band, &record.transmitter, &record.receiver, &record.antenna}) {
    con::tab(c, 5);
    con::print(c, *line, con::End::kLine);
  }
  con::new_line(c);
  con::print(c, "1 - Change band", con::End::kLine);
  con::print(c, "2 - Change transmitter", con::End::kLine);
  con::print(c, "3 - Change receiver", con::End::kLine);
  con::print(c, "4 - Change antenna", con::End::kLine);
  con::print(c, "5 - Delete record", con::End::kLine);
  con::print(c, "6 - Done changes", con::End::kLine);
  con::tab(c, 20);
  con::print(c, "Hit [ Enter ] for next record", con::End::kLine);
  con::locate(c, 15, 1);
  std::string reply = con::read_line(c, "");
  con::locate(c, 15, 1);
  return reply;
}

void change_band(con::Console& c, Rigroll& r, EquipmentRecord& record) {
  for (;;) {
    con::print(c, "Band was " + record.band, con::End::kLine);
    std::string band = con::read_line(c, "Enter correct band ");
    if (band.empty()) return;
    if (band.size() > kBandLength) {
      band_length_message(c);
      // The message has just replaced the screen and does not wait by itself; without the pause
      // the question would follow at once.
      two_second_pause(c);
      continue;
    }
    if (refused_for_quotes(c, band)) continue;
    record.band = band + " MHz";
    r.changes_pending = true;
    return;
  }
}

struct EquipmentLine {
  std::string EquipmentRecord::*line;
  const char* name;
  const char* label;
};

void change_line(con::Console& c, Rigroll& r, EquipmentRecord& record, const EquipmentLine& what) {
  std::string& line = record.*what.line;
  for (;;) {
    con::print(c, record.band + " " + what.name + " was " + line, con::End::kLine);
    std::string text = con::read_line(c, std::string("Enter correct ") + what.name + " ");
    if (text.empty()) return;
    if (refused_for_quotes(c, text)) continue;
    // The operator types only the text and the label is put back here: 10W is stored as TX: 10W.
    line = what.label + text;
    r.changes_pending = true;
    return;
  }
}

// No question asked: the beep is the operator's only sign.
void delete_record(con::Console& c, Rigroll& r) {
  con::editor_beep(c);
  EquipmentTable& table = r.table;
  const int position = r.browse_position;
  if (position >= 1 && position <= table.count) {
    // Closes the gap so that records stay in slots 1 to count: deleting 2 of 4 moves 3 and 4 down,
    // then slot 4 is blanked.
    for (int n = position; n < table.count; ++n) table.slots[n] = table.slots[n + 1];
    table.slots[table.count] = {};
    --table.count;
  }
  // Steps back to the record before the deleted one; Enter then brings up the one that moved into
  // its place.
  --r.browse_position;
  r.changes_pending = true;
}

void done_changes(con::Console& c, Rigroll& r) {
  con::clear_screen(c);
  con::new_line(c);
  // A failed save leaves changes_pending set, so the next pass through here tries again.
  if (r.changes_pending) save_table(c, r);
}

// The reply's numeric value rounded to a whole number; 0 when it names no item.
int choice_of(const std::string& reply) {
  const double value = con::numeric_value(reply);
  // Written as a negation so that a NaN also gives 0. A reply of 2.4 picks 2; 6.5 rounds to 7,
  // which the switch ignores.
  if (!(value > 0 && value < kDone + 1)) return 0;
  return static_cast<int>(std::lround(value));
}

}  // namespace

void edit_records(con::Console& c, Rigroll& r) {
  r.browse_position = 1;
  for (;;) {
    std::string reply = record_screen(c, r);
    if (reply.empty()) {
      ++r.browse_position;
      continue;
    }
    // Taken only after record_screen, which may have wrapped the position.
    EquipmentRecord& record = r.table.slots[r.browse_position];
    switch (choice_of(reply)) {
      case kBand:
        change_band(c, r, record);
        break;
      case kTransmitter:
        change_line(c, r, record, {&EquipmentRecord::transmitter, "transmitter", "TX: "});
        break;
      case kReceiver:
        change_line(c, r, record, {&EquipmentRecord::receiver, "receiver", "RX: "});
        break;
      case kAntenna:
        change_line(c, r, record, {&EquipmentRecord::antenna, "antenna", "Ant: "});
        break;
      case kDelete:
        delete_record(c, r);
        break;
      case kDone:
        return done_changes(c, r);
      default:
        break;
    }
  }
}

}  // namespace rigroll
