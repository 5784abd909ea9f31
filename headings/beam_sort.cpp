// "4 - Alpha sort Calls": the sort keys, the halving-gap exchange sort and
// its screen, which saves the file when the order changed.
#include "beam_sort.h"

#include <utility>
#include <vector>

#include "data/call_signs.h"
#include "entries.h"
#include "saving.h"
#include "screens.h"

namespace headings {

std::string sort_key(const std::string& call_sign) {
  const size_t digit = kestrel::call_sign_digit(call_sign);
  return digit == 0 ? call_sign : call_sign.substr(digit);
}

bool sort_table(BeamTable& table) {
  const int n = table.count;
  std::vector<std::string> keys(n + 1);
  for (int i = 1; i <= n; ++i) keys[i] = sort_key(table.slots[i].call_sign);
  bool moved = false;
  // Keys compare on their character codes; a prefix is the smaller.
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = 1; i <= n - gap; ++i) {
      for (int p = i; p >= 1 && keys[p] > keys[p + gap]; p -= gap) {
        std::swap(table.slots[p], table.slots[p + gap]);
        std::swap(keys[p], keys[p + gap]);
        moved = true;
      }
    }
  }
  return moved;
}

void alpha_sort(con::Console& c, Headings& h) {
  con::clear_screen(c);
  if (h.sorted) return;
  con::new_line(c);
  please_wait(c, "Sort in progress");
  if (sort_table(h.table)) h.changes_pending = true;
  h.sorted = true;
  if (h.changes_pending) save_table(c, h);
}

}  // namespace headings
