// The check sheets: for every band in use, its calls grouped by the first
// letter of their suffix, six to a row, in log order within a letter, so
// that a checker can look a station up quickly. One pass over the log a
// letter; no sorted copy of the calls is made.
#include "kestsubs/check_sheets.h"

#include <algorithm>
#include <array>

#include "data/call_signs.h"

namespace kestsubs {
namespace {

using con::End;

constexpr int kSlots = 6;
constexpr std::array<int, kSlots> kSlotColumns{2, 14, 26, 38, 50, 62};
constexpr int kPageFull = 53;

struct Sheet {
  con::Console& c;
  const CheckSheetLog& log;
  int band = 0;
  std::array<std::string, kSlots> slots{};
  int next_slot = 0;  // counted from 0 here
  bool heading_pending = true;
  int page_line = 0;
  int band_total = 0;
};

void print_header(Sheet& s, bool continued) {
  lprint_tab(s.c, 2, s.log.contest_title);
  lprint_tab(s.c, 33, s.log.station_call);
  lprint_tab(s.c, 45, s.log.station_grid, End::kLine);
  con::lnew_line(s.c);
  lprint_tab(
      s.c, 5,
      con::numeric_text(s.log.band_mhz[s.band]) + " " + (continued ? "MHz. continued." : "MHz."));
  lprint_tab(s.c, 30, " CHECK SHEET", End::kLine);
  con::lnew_line(s.c);
  con::lnew_line(s.c);
}

// Prints the six slots as one row; a row that fills the page starts the
// next one under the continuation header.
void print_row(Sheet& s) {
  for (int i = 0; i < kSlots; ++i) lprint_tab(s.c, kSlotColumns[i], s.slots[i]);
  con::lnew_line(s.c);
  s.next_slot = 0;
  if (++s.page_line < kPageFull) return;
  s.page_line = 0;
  con::form_feed(s.c);
  print_header(s, true);
}

void add_call(Sheet& s, const std::string& letter, const std::string& call) {
  if (s.heading_pending) {
    lprint_tab(s.c, 9, "-" + letter + "-", End::kLine);
    ++s.page_line;
    s.heading_pending = false;
  }
  s.slots[s.next_slot] = call;
  if (++s.next_slot == kSlots) print_row(s);
}

void print_band(Sheet& s) {
  const int last = std::min<int>(s.log.last_record, static_cast<int>(s.log.records.size()) - 1);
  s.next_slot = 0;
  print_header(s, false);
  s.page_line = 1;
  for (const std::string& letter : s.log.letters) {
    if (letter.empty()) continue;
    for (int r = kestrel::kFirstQsoRecord; r <= last; ++r) {
      const kestrel::QsoRecord& qso = s.log.records[r];
      if (con::numeric_value(qso.band) != s.log.band_mhz[s.band]) continue;
      const std::string key = suffix_key(qso.call);
      if (key.empty() || key[0] != letter[0]) continue;
      ++s.band_total;
      add_call(s, letter, qso.call);
    }
    if (s.next_slot != 0) {
      std::fill(s.slots.begin() + s.next_slot, s.slots.end(), std::string());
      print_row(s);
    }
    s.heading_pending = true;
    s.slots.fill(std::string());
  }
  con::lnew_line(s.c);
  lprint_tab(s.c, 6, "Total =");
  con::lprint_number(s.c, s.band_total, End::kLine);
  s.band_total = 0;
  con::form_feed(s.c);
}

void show_printing_screen(con::Console& c) {
  con::clear_screen(c);
  for (int i = 0; i < 3; ++i) con::new_line(c);
  con::tab(c, 5);
  con::print(c, "Please wait", End::kLine);
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "Printout in progress", End::kLine);
}

}  // namespace

std::string suffix_key(const std::string& call) {
  const size_t digit = kestrel::call_sign_digit(call);
  if (digit == 0) return call;
  const size_t from = digit + (kestrel::numerals_in_a_row(call) ? 2 : 1);
  return from < call.size() ? call.substr(from) : "";
}

void print_check_sheets(con::Console& c, const CheckSheetLog& log) {
  show_printing_screen(c);
  Sheet sheet{c, log};
  for (int b = 1; b <= kestrel::kBandCount; ++b) {
    if (log.band_in_use[b] != 1) continue;
    sheet.band = b;
    print_band(sheet);
    sheet.page_line = 0;
  }
}

}  // namespace kestsubs
