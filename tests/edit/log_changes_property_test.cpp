// Random sequences of adds, changes and deletes typed into the command C on
// random logs: afterwards the saved LOG file must hold exactly the edited
// QSOs, with the marker on the first QSO of each grid on every band and the
// numbers 1, 2, 3 ... in record order, and a fresh load of it must count the
// same grids as the recount did.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "edit_fixture.h"
#include "records.h"

namespace {

using con::Script;
using edit_test::EditRun;
using edit_test::log_bytes;
using edit_test::qso;
using harness::Contest;
using kestrel::QsoRecord;

// A QSO as the operator sees it, without its marker.
struct Qso {
  std::string band, grid, time, call;
};

const std::vector<std::string> kBands = {"50", "144", "222", "432"};
const Contest kSprint{"1993 ARRL 432 MHz Sprint", "04/12", "8", 5, "432"};

// The records QSO entry would have written for these QSOs in this order.
std::vector<QsoRecord> with_markers(const std::vector<Qso>& qsos) {
  std::map<std::string, std::set<std::string>> grids_of_band;
  std::vector<QsoRecord> out;
  for (const Qso& q : qsos) {
    std::set<std::string>& grids = grids_of_band[q.band];
    const bool first = grids.insert(q.grid).second;
    out.push_back(qso(q.band, q.grid, q.time, q.call, first ? static_cast<int>(grids.size()) : 0));
  }
  return out;
}

// QSO and grid counts per band of a LOG file, counted the way the load
// counts them: a marker adds a grid unless it repeats the count reached.
std::map<std::string, std::pair<int, int>> load_counts(const std::string& bytes) {
  std::vector<std::string> items = con::parse_items(bytes);
  std::map<std::string, std::pair<int, int>> counts;
  for (size_t i = 3; i + 2 < items.size(); i += 3) {
    const std::string& band = items[i];
    const std::string& field = items[i + 1];
    auto& [qsos, grids] = counts[band];
    ++qsos;
    if (field.back() != ' ' && con::numeric_value(field.substr(8, 2)) != grids) ++grids;
  }
  return counts;
}

class EditSequence {
 public:
  EditSequence(unsigned seed, bool sprint) : random_(seed), sprint_(sprint) {
    int minutes = 18 * 60;
    const int n = pick(12, 30);
    while (static_cast<int>(qsos_.size()) < n) {
      minutes += pick(0, 6);
      Qso q{random_band(), random_grid(), hhmm(minutes), random_call()};
      if (!logged(q.call, q.band)) qsos_.push_back(q);
    }
    start_ = qsos_;
  }

  const std::vector<Qso>& start() const { return start_; }
  const std::vector<Qso>& now() const { return qsos_; }
  Script& script() { return script_; }

  void one_edit() {
    switch (qsos_.size() < 3 ? 0 : pick(0, 2)) {
      case 0:
        add();
        break;
      case 1:
        change();
        break;
      default:
        remove();
        break;
    }
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::string random_band() { return sprint_ ? kSprint.sprint_band : kBands[pick(0, 3)]; }
  // Fourteen grids, so that a band can pass ten.
  std::string random_grid() {
    return std::string("FN") + static_cast<char>('0' + pick(0, 1)) +
           static_cast<char>('0' + pick(0, 6));
  }
  std::string random_call() {
    return "Q" + std::to_string(pick(1, 9)) + static_cast<char>('A' + pick(0, 5)) + "B";
  }
  static std::string hhmm(int minutes) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", minutes / 60 % 24, minutes % 60);
    return text;
  }
  bool logged(const std::string& call, const std::string& band) const {
    for (const Qso& q : qsos_) {
      if (q.call == call && q.band == band) return true;
    }
    return false;
  }
  // A call not yet logged on the band.
  std::string new_call(const std::string& band) {
    for (;;) {
      std::string call = random_call() + static_cast<char>('A' + pick(0, 25));
      if (!logged(call, band)) return call;
    }
  }
  void find(const Qso& q) {
    script_.line(q.call);
    if (!sprint_) script_.line(q.band);
  }

  void add() {
    const size_t following = static_cast<size_t>(pick(0, static_cast<int>(qsos_.size()) - 1));
    Qso added{random_band(), random_grid(), qsos_[following].time, ""};
    added.call = new_call(added.band);
    script_.type("1");
    find(qsos_[following]);
    script_.line(added.call);
    if (!sprint_) script_.line(added.band);
    script_.line(added.time).line(added.grid);
    qsos_.insert(qsos_.begin() + static_cast<long>(following), added);
  }

  void remove() {
    const size_t k = static_cast<size_t>(pick(0, static_cast<int>(qsos_.size()) - 1));
    script_.type("3");
    find(qsos_[k]);
    script_.idle(1);
    qsos_.erase(qsos_.begin() + static_cast<long>(k));
  }

  void change() {
    const size_t k = static_cast<size_t>(pick(0, static_cast<int>(qsos_.size()) - 1));
    script_.type("2");
    find(qsos_[k]);
    for (int n = pick(1, 3); n > 0; --n) change_one(k);
    script_.type("5");
  }

  void change_one(size_t k) {
    Qso& q = qsos_[k];
    switch (pick(sprint_ ? 2 : 1, 4)) {
      case 1: {
        std::string band = random_band();
        if (band == q.band || logged(q.call, band)) return;
        script_.type("1").line(band);
        q.band = band;
        return;
      }
      case 2: {
        std::string time = k == 0 ? hhmm(17 * 60 + pick(0, 59)) : qsos_[k - 1].time;
        script_.type("2").line(time);
        q.time = time;
        return;
      }
      case 3: {
        std::string call = new_call(q.band);
        script_.type("3").line(call);
        q.call = call;
        return;
      }
      default: {
        std::string grid = random_grid();
        if (grid == q.grid) return;
        script_.type("4").line(grid);
        q.grid = grid;
        return;
      }
    }
  }

  std::mt19937 random_;
  bool sprint_;
  std::vector<Qso> qsos_;
  std::vector<Qso> start_;
  Script script_;
};

TEST(LogChangesProperty, MarkersAndNumbersStayRightThroughRandomEdits) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const bool sprint = seed % 4 == 0;
    const Contest contest = sprint ? kSprint : Contest{};
    EditSequence edits(seed, sprint);
    for (int n = 0; n < 25; ++n) edits.one_edit();
    edits.script().enter().line("y");
    EditRun r = edit_test::run_edit(contest, with_markers(edits.start()), edits.script());
    ASSERT_TRUE(r.returned) << "seed " << seed << "\n" << r.program().screen_dump();
    const std::string saved = r.saved();
    ASSERT_EQ(saved, log_bytes(contest, with_markers(edits.now()))) << "seed " << seed;
    std::map<std::string, std::pair<int, int>> loaded = load_counts(saved);
    for (int b = 1; b <= kestrel::kBandCount; ++b) {
      const auto& [qsos, grids] = loaded[kestrel::band_text_of(r.log(), b)];
      EXPECT_EQ(r.log().qso_count[b], qsos) << "seed " << seed << " band " << b;
      EXPECT_EQ(r.log().grid_count[b], grids) << "seed " << seed << " band " << b;
    }
  }
}

}  // namespace
