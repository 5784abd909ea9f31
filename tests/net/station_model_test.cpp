// What a position holds of its station: generations replacing a position's
// records, resends, the plan of what to send, and the station's totals.
#include "net/station_model.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

// The kind stays at the default, which the model takes as a QSO; date, time and mode stay empty.
StationMessage qso(const std::string& position, int generation, int record,
                   const QsoRecord& fields) {
  StationMessage m;
  m.position = position;
  m.generation = generation;
  m.record = record;
  m.qso = fields;
  return m;
}

// In a generation message the record field holds how many QSOs the generation starts with, not a
// record number.
StationMessage generation_start(const std::string& position, int generation, int count) {
  StationMessage m;
  m.kind = StationMessageKind::kGeneration;
  m.position = position;
  m.generation = generation;
  m.record = count;
  return m;
}

// Builds a position's LOG table: the header record first, then the QSOs in consecutive records
// from kFirstQsoRecord, with next_record left one past the last. The tests below write that first
// QSO record as 2. Slots 2 and 4 of band_in_use are 144 and 432.
std::unique_ptr<LogTables> log_of(const std::vector<QsoRecord>& qsos) {
  auto log = std::make_unique<LogTables>();
  log->records[kHeaderRecord] = {"June VHF QSO Party", "06/12", "2"};
  int record = kFirstQsoRecord;
  for (const QsoRecord& q : qsos) record_slot(*log, record++) = q;
  log->next_record = record;
  log->band_in_use[2] = log->band_in_use[4] = 1;
  return log;
}

// The second field starts with a four-character grid and the time: FN201832 is FN20 at 1832. kQ1aw
// and kQ3zz share FN20 but on different bands.
const QsoRecord kQ1aw{"144", "FN201832 1 - 144", "Q1AW"};
const QsoRecord kQ2xy{"144", "FN211833 2 - 144", "Q2XY"};
const QsoRecord kQ3zz{"432", "FN201840 1 - 432", "Q3ZZ"};

// Own position is B, so everything held from A counts in the others_ totals.
TEST(StationModel, NewerGenerationReplacesAPositionsRecords) {
  StationModel station;
  station.own_position = "B";
  EXPECT_EQ(take_message(station, qso("A", 1, 2, kQ1aw), 0), Taken::kAdded);
  EXPECT_EQ(take_message(station, qso("A", 1, 3, kQ2xy), 0), Taken::kAdded);
  // Same position, generation and record with the same fields: a resend is recognised and the
  // total stays 2.
  EXPECT_EQ(take_message(station, qso("A", 1, 3, kQ2xy), 0), Taken::kAlreadyHeld);
  EXPECT_EQ(others_qso_total(station), 2);
  // A log change at A: generation 2 holds only Q2XY, as record 2.
  EXPECT_EQ(take_message(station, generation_start("A", 2, 1), 0), Taken::kNewGeneration);
  EXPECT_EQ(others_qso_total(station), 0);
  EXPECT_EQ(take_message(station, qso("A", 2, 2, kQ2xy), 0), Taken::kAdded);
  // A late record of the replaced generation changes nothing.
  EXPECT_EQ(take_message(station, qso("A", 1, 4, kQ3zz), 0), Taken::kOlderGeneration);
  ASSERT_EQ(others_with_call(station, "Q2XY").size(), 1u);
  EXPECT_TRUE(others_with_call(station, "Q1AW").empty());
  // A generation whose start message was lost still replaces the older one.
  EXPECT_EQ(take_message(station, qso("A", 3, 2, kQ3zz), 0), Taken::kNewGeneration);
  // Q2XY of generation 2 is gone; only Q3ZZ, the record that revealed generation 3, remains.
  EXPECT_EQ(others_qso_total(station), 1);

  // Text that does not decode is only counted; the records held stay as they were.
  take_text(station, "Q\tA\tnonsense", 0);
  EXPECT_EQ(station.malformed, 1);
  EXPECT_EQ(others_qso_total(station), 1);
}

TEST(StationModel, BeaconsTellWhoIsHeard) {
  StationModel station;
  StationMessage here;
  here.kind = StationMessageKind::kHere;
  here.position = "A";
  here.qso.band = "432";
  // Indexing creates A with nothing heard yet, and that must not pass for a beacon at time 0.
  EXPECT_FALSE(is_heard(station.positions["A"], 0));
  take_message(station, here, 100);
  // The limit is inclusive: a beacon taken at 100 still counts exactly kHeardForSeconds later, and
  // no longer one second after that.
  EXPECT_TRUE(is_heard(station.positions["A"], 100 + kHeardForSeconds));
  EXPECT_FALSE(is_heard(station.positions["A"], 101 + kHeardForSeconds));
  EXPECT_EQ(station.positions["A"].band_in_use, "432");
}

// The position's own messages, read back from the stream, are compared with its log. While the
// stream's records match the start of the log, the generation stays and only the rest is sent:
// record 2 held of 2 and 3 leaves {3}. A record that differs, or one the log no longer has, cannot
// be amended in place, so the next generation sends the whole log again: generation 4 with a
// deleted record becomes 5 with {2}. An empty log still needs that new generation, with no records
// to send, to clear the old ones.
TEST(StationModel, SendingPlanComparesRecordByRecord) {
  struct Case {
    const char* what;
    std::vector<StationMessage> stream;
    std::vector<QsoRecord> local;
    int generation;
    bool new_generation;
    std::vector<int> records;
  };
  const Case cases[] = {
      {"nothing in the stream", {}, {kQ1aw, kQ2xy}, 1, true, {2, 3}},
      {"the stream has the first", {qso("A", 1, 2, kQ1aw)}, {kQ1aw, kQ2xy}, 1, false, {3}},
      {"the stream has all",
       {qso("A", 1, 2, kQ1aw), qso("A", 1, 3, kQ2xy)},
       {kQ1aw, kQ2xy},
       1,
       false,
       {}},
      {"a record changed since",
       {qso("A", 1, 2, kQ1aw), qso("A", 1, 3, kQ3zz)},
       {kQ1aw, kQ2xy},
       2,
       true,
       {2, 3}},
      {"a record deleted since",
       {qso("A", 4, 2, kQ1aw), qso("A", 4, 3, kQ2xy)},
       {kQ1aw},
       5,
       true,
       {2}},
      {"an empty generation, then a QSO", {generation_start("A", 2, 0)}, {kQ1aw}, 2, false, {2}},
      {"every QSO deleted", {qso("A", 1, 2, kQ1aw)}, {}, 2, true, {}},
  };
  for (const Case& c : cases) {
    StationModel station;
    station.own_position = "A";
    for (const StationMessage& m : c.stream) take_message(station, m, 0);
    take_message(station, qso("B", 1, 2, kQ3zz), 0);  // another position's changes nothing
    const SendingPlan plan = sending_plan(station, *log_of(c.local));
    EXPECT_EQ(plan.generation, c.generation) << c.what;
    EXPECT_EQ(plan.new_generation, c.new_generation) << c.what;
    EXPECT_EQ(plan.records, c.records) << c.what;
  }
}

TEST(StationModel, StationTotalsCountACallAndAGridOncePerBand) {
  StationModel station;
  station.own_position = "A";
  const auto own = log_of({kQ1aw, kQ3zz});
  take_message(station, qso("B", 1, 2, {"144", "FN201832 1 - 144", "Q1AW"}), 0);  // same call
  take_message(station, qso("B", 1, 3, {"144", "FN201835 ", "Q4AA"}), 0);         // same grid
  take_message(station, qso("B", 1, 4, {"50", "EM101836 1 - 50", "Q5BB"}), 0);
  const StationTotals totals = station_totals(station, *own);
  EXPECT_EQ(totals.qsos[1], 1);
  EXPECT_EQ(totals.grids[1], 1);
  // Only B has a QSO on 50, which own leaves unmarked, so the other position's QSO is enough to
  // put the band in use.
  EXPECT_EQ(totals.band_in_use[1], 1);
  EXPECT_EQ(totals.qsos[2], 2);   // Q1AW once, Q4AA
  EXPECT_EQ(totals.grids[2], 1);  // FN20 once
  EXPECT_EQ(totals.qsos[4], 1);
  // FN20 counts again here although 144 has it already, since grids are kept apart by band.
  EXPECT_EQ(totals.grids[4], 1);
}

}  // namespace
}  // namespace kestrel
