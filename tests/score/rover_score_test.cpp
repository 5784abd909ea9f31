// The rover score over several grid logs, against sums worked by hand.
#include "score/rover_score.h"

#include <gtest/gtest.h>

#include <memory>

#include "score/score.h"

namespace {

using kestrel::RoverCategory;

// Both members point at string literals, so rows can be copied freely without owning any text.
struct Qso {
  const char* band;
  const char* grid_worked;
};
struct GridLog {
  const char* grid;
  std::vector<Qso> qsos;
};

// Builds the tables in the state of a loaded log: header in its own record, QSOs from record 2 on,
// and the counts taken last, once every record and band flag is in place.
std::unique_ptr<kestrel::LogTables> tables_of(const GridLog& g) {
  auto log = std::make_unique<kestrel::LogTables>();
  log->records[kestrel::kHeaderRecord] = {"1993 June QSO Party", "06/12", "2"};
  for (const Qso& q : g.qsos) {
    // The grid is followed by a time and a blank, with no new-grid number, so the pairs expected
    // below have to come from the grids themselves.
    kestrel::record_slot(*log, log->next_record + 1) = {
        q.band, std::string(q.grid_worked) + "1800 ", "Q1AW"};
    ++log->next_record;
    log->band_in_use[kestrel::band_index_of(*log, q.band)] = 1;
  }
  // Inside the loop next_record stands on the last QSO stored; this step moves it to the first
  // free record. Three QSOs fill records 2 to 4 and leave it at 5.
  ++log->next_record;
  kestrel::count_qsos_and_grids(*log);
  return log;
}

// The score is the QSO points times the sum of pairs and grids operated from: 4 * (3 + 1) = 16 in
// the first case, 6 * (4 + 2) = 36 in the second.
TEST(RoverScore, PointsTimesBandGridPairsAndGridsOperatedFrom) {
  // June QSO Party points: 50 and 144 one, 222 and 432 two, 903 three.
  const GridLog fn31{"FN31", {{"144", "FN42"}, {"144", "FN31"}, {"432", "FN42"}}};
  struct Case {
    const char* what;
    std::vector<GridLog> logs;
    RoverCategory category;
    long long qso_points, pairs, grids_from, left_out, score;
  } cases[] = {
      {"one grid: 1+1+2 points, 3 pairs, 1 grid",
       {fn31},
       RoverCategory::kUnlimited,
       4,
       3,
       1,
       0,
       16},
      {"a second grid: FN42 on 144 again is no new pair",
       {fn31, {"FN32", {{"144", "FN42"}, {"144", "FN20"}}}},
       RoverCategory::kUnlimited,
       6,
       4,
       2,
       0,
       36},
      {"a grid log with no QSO adds no grid",
       {fn31, {"FN32", {{"144", "FN42"}, {"144", "FN20"}}}, {"FN33", {}}},
       RoverCategory::kUnlimited,
       6,
       4,
       2,
       0,
       36},
      {"the same grid in two logs counts once",
       {fn31, {"FN31", {{"50", "FN31"}}}},
       RoverCategory::kUnlimited,
       5,
       4,
       1,
       0,
       25},
      {"a 903 QSO: 3 points and its own pair",
       {fn31, {"FN32", {{"144", "FN42"}, {"903", "FN42"}}}},
       RoverCategory::kUnlimited,
       8,
       4,
       2,
       0,
       48},
      {"limited: the 903 QSO is left out",
       {fn31, {"FN32", {{"144", "FN42"}, {"903", "FN42"}}}},
       RoverCategory::kLimited,
       5,
       3,
       2,
       1,
       25},
      {"limited: a grid with only a 903 QSO is no grid operated from",
       {fn31, {"FN34", {{"903", "FN42"}}}},
       RoverCategory::kLimited,
       4,
       3,
       1,
       1,
       16},
      {"no QSOs at all", {{"FN31", {}}}, RoverCategory::kUnlimited, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rover logs hold raw pointers into these tables, so `held` has to live until the score is
    // taken. Growing the vector moves the unique_ptrs but not the tables they own.
    std::vector<std::unique_ptr<kestrel::LogTables>> held;
    std::vector<kestrel::RoverGridLog> logs;
    for (const GridLog& g : c.logs) {
      held.push_back(tables_of(g));
      logs.push_back({g.grid, held.back().get()});
    }
    const kestrel::RoverScore s = kestrel::rover_score(logs, "2", c.category);
    EXPECT_EQ(s.qso_points, c.qso_points);
    EXPECT_EQ(s.band_grid_pairs, c.pairs);
    EXPECT_EQ(s.grids_operated_from, c.grids_from);
    EXPECT_EQ(s.left_out, c.left_out);
    EXPECT_EQ(s.score, c.score);
  }
}

}  // namespace
