// "1 - Edit/check Records": find a call sign or browse from record 1, one
// record a screen; change its call sign or heading, or delete it. Changes
// stay in memory until "4 - Done changes" saves them.
#include "entries.h"
#include "saving.h"
#include "screens.h"

namespace headings {
namespace {

enum Choice { kCallSign = 1, kHeading, kDelete, kDone };

// The first record whose call sign is the reply in upper case; 0, after the
// short beep and the message, when there is none.
int find_call(con::Console& c, const BeamTable& table, const std::string& reply) {
  const std::string call = con::upper_case(reply);
  for (int n = 1; n <= table.count; ++n) {
    if (table.slots[n].call_sign == call) return n;
  }
  con::short_beep(c);
  con::print(c, call + " record not found", con::End::kLine);
  return 0;
}

// Asked below what is on screen, without clearing it, until a call sign is
// found or Enter asks to browse from record 1.
int ask_for_call(con::Console& c, const BeamTable& table) {
  for (;;) {
    con::new_line(c);
    con::print(c, "Change or check records", con::End::kLine);
    con::new_line(c);
    std::string reply = con::read_line(c, "Enter Call to be changed or [ Enter ] ");
    if (reply.empty()) return 1;
    if (int found = find_call(c, table, reply)) return found;
  }
}

std::string record_screen(con::Console& c, Headings& h) {
  if (h.browse_position > h.table.count) h.browse_position = 1;
  const BeamRecord& record = h.table.slots[h.browse_position];
  con::clear_screen(c);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, record.call_sign);
  con::tab(c, 15);
  con::print(c, record.heading, con::End::kLine);
  con::new_line(c);
  con::print(c, "1 - Change Call sign", con::End::kLine);
  con::print(c, "2 - Change heading", con::End::kLine);
  con::print(c, "3 - Delete record", con::End::kLine);
  con::print(c, "4 - Done changes", con::End::kLine);
  con::new_line(c);
  return con::read_line(c, "");
}

void change_call_sign(con::Console& c, Headings& h, BeamRecord& record) {
  con::print(c, "Call sign was " + record.call_sign, con::End::kLine);
  for (;;) {
    const std::string item = read_item(c, "Enter correct call sign ");
    if (item.empty()) return;
    if (refused_for_quotes(c, item)) continue;
    record.call_sign = con::upper_case(item);
    h.changes_pending = true;
    h.sorted = false;
    return;
  }
}

void change_heading(con::Console& c, Headings& h, BeamRecord& record) {
  con::print(c, "Heading was " + record.heading, con::End::kLine);
  for (;;) {
    const std::string heading = con::read_line(c, "Enter correct heading ");
    if (heading.empty()) return;
    if (refused_for_quotes(c, heading)) continue;
    record.heading = heading;
    h.changes_pending = true;
    return;
  }
}

// No question is asked. The record that moves into the deleted one's place
// is passed over: the screen after shows the one after it.
void delete_record(con::Console& c, Headings& h) {
  BeamTable& table = h.table;
  const int position = h.browse_position;
  const std::string call_sign = table.slots[position].call_sign;
  if (position <= table.count) {
    for (int n = position; n < table.count; ++n) table.slots[n] = table.slots[n + 1];
    table.slots[table.count] = {};
    --table.count;
  }
  ++h.browse_position;
  h.changes_pending = true;
  con::editor_beep(c);
  con::new_line(c);
  con::print(c, call_sign + " record deleted from memory", con::End::kLine);
  two_second_pause(c);
}

void done_changes(con::Console& c, Headings& h) {
  con::clear_screen(c);
  con::new_line(c);
  if (h.changes_pending) save_table(c, h);
}

}  // namespace

void edit_records(con::Console& c, Headings& h) {
  h.browse_position = ask_for_call(c, h.table);
  for (;;) {
    const std::string reply = record_screen(c, h);
    if (reply.size() > 1) {  // a call sign to find, not a choice
      const int found = find_call(c, h.table, reply);
      h.browse_position = found ? found : ask_for_call(c, h.table);
      continue;
    }
    if (reply.empty()) {
      ++h.browse_position;
      continue;
    }
    BeamRecord& record = h.table.slots[h.browse_position];
    switch (con::key_value(reply)) {
      case kCallSign:
        change_call_sign(c, h, record);
        break;
      case kHeading:
        change_heading(c, h, record);
        break;
      case kDelete:
        delete_record(c, h);
        break;
      case kDone:
        return done_changes(c, h);
      default:
        break;
    }
  }
}

}  // namespace headings
