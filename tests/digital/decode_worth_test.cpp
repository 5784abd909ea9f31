// The station of each FT8/FT4 message, what it is worth against a small
// log, and the listing's order and texts.
#include "digital/decode_worth.h"

#include <gtest/gtest.h>

#include <random>

#include "data/call_signs.h"
#include "data/grids.h"
#include "digital/decode_listing.h"
#include "digital/heard_station.h"
#include "logging/logging_steps.h"

namespace {

using kestrel::HeardStation;
using kestrel::Worth;

// In the usual forms the first word is CQ or the station called, and the sender comes after it. A
// grid counts when it ends the message and is a real square: ZZ99 or a trailing X costs the grid
// but not the sender. Where no usable sender is found, as with <...>, there is no result at all.
TEST(HeardStation, TheSenderAndItsGridOfEachMessage) {
  const struct {
    const char* message;
    const char* call;  // "" when the message names no call
    const char* grid;
  } cases[] = {
      {"CQ Q1AW FN42", "Q1AW", "FN42"},
      {"CQ TEST Q1AW FN42", "Q1AW", "FN42"},
      {"CQ NA Q1AW FN42", "Q1AW", "FN42"},
      {"CQ 145 Q1AW", "Q1AW", ""},
      {"CQ Q1AW", "Q1AW", ""},
      {"CQ TEST Q1AW/R FN42", "Q1AW/R", "FN42"},
      {"Q2BB Q1AW FN42", "Q1AW", "FN42"},
      {"Q2BB Q1AW R FN42", "Q1AW", "FN42"},
      {"Q2BB  Q1AW   FN42 ", "Q1AW", "FN42"},
      {"Q2BB Q1AW/R R FN42", "Q1AW/R", "FN42"},
      {"<Q2BB/P> Q1AW FN42", "Q1AW", "FN42"},
      {"Q2BB <QA1ABC/P> RR73", "QA1ABC/P", ""},
      {"Q2BB Q1AW RR73", "Q1AW", ""},
      {"Q2BB Q1AW RRR", "Q1AW", ""},
      {"Q2BB Q1AW 73", "Q1AW", ""},
      {"Q2BB Q1AW -12", "Q1AW", ""},
      {"Q2BB Q1AW R-12", "Q1AW", ""},
      {"Q2BB Q1AW", "Q1AW", ""},
      {"Q2BB Q1AW ZZ99", "Q1AW", ""},  // no such square
      {"Q2BB Q1AW FN42 X", "Q1AW", ""},
      {"Q2BB <...> RR73", "", ""},
      {"TNX 73 GL", "", ""},
      {"CQ DX", "", ""},
      {"CQ", "", ""},
      {"", "", ""},
      {"Q2BB QA1ABCDE/R FN42", "", ""},  // too long as the logger's rover form
      {"CQ TEST Q1AW FN42 FN43 X", "", ""},
      {"Q2BB Q1\"AW FN42", "", ""},
  };
  for (const auto& c : cases) {
    const std::optional<HeardStation> heard = kestrel::heard_station_of(c.message);
    if (*c.call == '\0') {
      EXPECT_FALSE(heard) << c.message;
      continue;
    }
    ASSERT_TRUE(heard) << c.message;
    EXPECT_EQ(heard->call, c.call) << c.message;
    EXPECT_EQ(heard->grid, c.grid) << c.message;
  }
}

// A rover sends /R but is logged with its grid in that place. An empty text means the call cannot
// be logged. RR73 has the shape of a grid but is a sign-off in these messages, so is_grid refuses
// it while taking RR72.
TEST(HeardStation, CallsAsTheLoggerLogsThem) {
  EXPECT_EQ(kestrel::call_as_logged("q1aw", ""), "Q1AW");
  EXPECT_EQ(kestrel::call_as_logged("Q1AW/R", "FN42"), "Q1AW/FN42");
  EXPECT_EQ(kestrel::call_as_logged("Q1AW/R", ""), "") << "a rover's form needs its grid";
  EXPECT_EQ(kestrel::call_as_logged("Q1AW/R", "RR73"), "");
  EXPECT_EQ(kestrel::call_as_logged("QAA1W", ""), "") << "the digit second or third";
  EXPECT_EQ(kestrel::call_as_logged("Q1", ""), "");
  EXPECT_FALSE(kestrel::is_grid("RR73"));
  EXPECT_FALSE(kestrel::is_grid("fn42"));
  EXPECT_TRUE(kestrel::is_grid("RR72"));
}

// On 144: Q1AW FN31 at 1832, Q3XX FN20, the rover Q5RR/FN43; on 50: Q4DD
// FN42 and Q1AW FN31.
kestrel::LogTables small_log() {
  // Q4DD is on 50 alone, so that its FN42 can be lent to a decode on 144 and still be new there.
  // Q1AW is on both bands at different times, so a duplicate time shows which band was searched.
  kestrel::LogTables log;
  const kestrel::QsoRecord qsos[] = {
      {"144", "FN311832 1 - 144", "Q1AW"}, {"144", "FN201840 2 - 144", "Q3XX"},
      {"50", "FN421845 1 - 50", "Q4DD"},   {"144", "FN431850 3 - 144", "Q5RR/FN43"},
      {"50", "FN311855 2 - 50", "Q1AW"},
  };
  log.next_record = kestrel::kFirstQsoRecord;
  for (const kestrel::QsoRecord& q : qsos) kestrel::record_slot(log, log.next_record++) = q;
  kestrel::index_log(log);
  return log;
}

// An index into the bands, not megahertz: 50 is 1 and 144 is 2.
constexpr int k144 = 2;

// A duplicate outranks a new grid, and a new grid a new call: Q1AW stays a duplicate even from
// FN42, which is new on 144. A station that sends no grid is given the one it was last logged
// with. Q4DD with FN20 is nothing new, since the station was worked on 50 and the grid on 144.
// Q6RR/R was never logged, so there is no grid to build its logged form from.
TEST(DecodeWorth, JudgedAsQsoEntryWouldJudgeThem) {
  const struct {
    HeardStation heard;
    Worth worth;
    const char* log_call;
    const char* grid;
    const char* duplicate_time;
  } cases[] = {
      {{"Q1AW", ""}, Worth::kDuplicate, "Q1AW", "FN31", "1832"},
      {{"Q1AW", "FN42"}, Worth::kDuplicate, "Q1AW", "FN42", "1832"},
      {{"Q2BB", "FN42"}, Worth::kNewGrid, "Q2BB", "FN42", ""},
      {{"Q3CC", "FN20"}, Worth::kNewCall, "Q3CC", "FN20", ""},
      {{"Q3CC", ""}, Worth::kNewCall, "Q3CC", "", ""},
      {{"Q4DD", ""}, Worth::kNewGrid, "Q4DD", "FN42", ""},  // its last grid, new on 144
      {{"Q4DD", "FN20"}, Worth::kNothingNew, "Q4DD", "FN20", ""},
      {{"Q5RR/R", "FN43"}, Worth::kDuplicate, "Q5RR/FN43", "FN43", "1850"},
      {{"Q5RR/R", "FN44"}, Worth::kNewGrid, "Q5RR/FN44", "FN44", ""},  // moved on
      {{"Q5RR/R", "FN20"}, Worth::kNewCall, "Q5RR/FN20", "FN20", ""},
      {{"Q5RR/R", ""}, Worth::kDuplicate, "Q5RR/FN43", "FN43", "1850"},  // as last logged
      {{"Q6RR/R", ""}, Worth::kNewCall, "", "", ""},
      {{"Q5RR", ""}, Worth::kNewCall, "Q5RR", "", ""},  // not the rover's form
  };
  std::vector<HeardStation> heard;
  for (const auto& c : cases) heard.push_back(c.heard);
  // The stations go in as one batch and result i answers station i, so the sizes must match before
  // the loop indexes both.
  const std::vector<kestrel::DecodeWorth> judged = kestrel::judge_heard(small_log(), k144, heard);
  ASSERT_EQ(judged.size(), heard.size());
  for (size_t i = 0; i < heard.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.heard.call + " " + c.heard.grid);
    EXPECT_EQ(judged[i].worth, c.worth);
    EXPECT_EQ(judged[i].log_call, c.log_call);
    EXPECT_EQ(judged[i].grid, c.grid);
    EXPECT_EQ(judged[i].duplicate_time, c.duplicate_time);
  }
}

TEST(DecodeWorth, EachBandOnItsOwn) {
  const kestrel::LogTables log = small_log();
  // Q3XX was worked on 144 only, and its FN20 is lent from there. For Q2BB, FN42 is not new on 50
  // because of Q4DD, which leaves a new call.
  const auto on_50 = kestrel::judge_heard(log, 1, {{"Q1AW", ""}, {"Q3XX", ""}, {"Q2BB", "FN42"}});
  EXPECT_EQ(on_50[0].duplicate_time, "1855") << "the last duplicate in log order";
  EXPECT_EQ(on_50[1].worth, Worth::kNewGrid) << "Q3XX's FN20 is new on 50";
  EXPECT_EQ(on_50[2].worth, Worth::kNewCall);
  // For these indexes a station is worth nothing new, even with a call and grid not yet worked on
  // 144, but it still gets its entry in the result.
  for (int band : {0, 12, -1})
    EXPECT_EQ(kestrel::judge_heard(log, band, {{"Q2BB", "FN42"}})[0].worth, Worth::kNothingNew);
}

// Against the searches QSO entry makes: on random logs, every station with
// a call the logger would log is what the duplicate check, the lent grid and
// the new-grid test make of it.
TEST(DecodeWorth, TheSameAsQsoEntrysSearches) {
  // The fixed seed gives the same logs on each run, so a failing trial can be repeated.
  std::mt19937 random(25);
  const char* calls[] = {"Q1AW", "Q2BB", "Q3CC", "Q4DD/FN42", "Q4DD/FN43", "Q5EE"};
  const char* grids[] = {"FN42", "FN43", "EM10", "FN4", ""};
  const char* bands[] = {"50", "144", "432"};
  // The array comes in by reference, so its size is known here. From a pointer the division would
  // give a wrong count.
  auto pick = [&random](const auto& from) {
    return from[random() % (sizeof from / sizeof from[0])];
  };
  for (int trial = 0; trial < 200; ++trial) {
    kestrel::LogTables log;
    log.next_record = kestrel::kFirstQsoRecord;
    // 0 to 11 QSOs, so empty logs can occur. Those on 432 are never on the band judged, but can
    // still make a station worked before and lend its grid.
    for (int n = random() % 12; n > 0; --n)
      kestrel::record_slot(log, log.next_record++) = {
          pick(bands), std::string(pick(grids)) + "1900 ", pick(calls)};
    kestrel::index_log(log);
    std::vector<HeardStation> heard;
    for (const char* call : {"Q1AW", "Q2BB", "Q3CC", "Q5EE", "Q4DD/R", "Q6FF"})
      heard.push_back({call, random() % 2 ? "" : pick(grids)});
    const int band = 1 + static_cast<int>(random() % 2);  // 50 or 144
    const std::string band_text = band == 1 ? "50" : "144";
    const std::vector<kestrel::DecodeWorth> judged = kestrel::judge_heard(log, band, heard);
    for (size_t i = 0; i < heard.size(); ++i) {
      const std::string call = kestrel::call_as_logged(heard[i].call, heard[i].grid);
      // Passed over are a rover without a grid, whose logged form is empty, and a sent grid such
      // as FN4 that is not whole.
      if (call.empty() || (!heard[i].grid.empty() && !kestrel::is_grid(heard[i].grid))) continue;
      const kestrel::WorkedBefore found = kestrel::worked_before(log, call, band_text);
      std::string grid = heard[i].grid;
      if (grid.empty() && !found.records.empty())
        grid = kestrel::grid_of(log.records[found.records.back()]);
      // Later lines override earlier ones, which gives the ranking of duplicate, new grid, new
      // call. A duplicate of 0 means none was found.
      Worth expected = found.records.empty() ? Worth::kNewCall : Worth::kNothingNew;
      if (!grid.empty() && kestrel::is_new_grid(log, band_text, grid)) expected = Worth::kNewGrid;
      if (found.duplicate != 0) expected = Worth::kDuplicate;
      SCOPED_TRACE(std::to_string(trial) + " " + call + " " + grid);
      EXPECT_EQ(judged[i].worth, expected);
      EXPECT_EQ(judged[i].grid, grid);
      EXPECT_EQ(judged[i].duplicate_time,
                found.duplicate ? kestrel::time_of(log.records[found.duplicate]) : "");
    }
  }
}

kestrel::JudgedDecode judged(const char* call, const char* grid, int snr,
                             std::optional<uint32_t> time_ms) {
  // The decode goes through judge_heard as a batch of one, so the listing is tested on real
  // judgements, including the grid lent to Q1AW.
  const kestrel::LogTables log = small_log();
  const HeardStation heard{call, grid};
  return {"WSJT-X", time_ms, snr, heard, kestrel::judge_heard(log, k144, {heard})[0]};
}

TEST(DecodeListing, NewGridsThenNewCallsThenTheRestStrongestFirst) {
  // Strength orders rows only within one worth: Q4DD at 0 dB is the strongest but comes after the
  // new calls. Q3CC is heard twice and keeps the row from 183015. Q8HH has no time and gets six
  // spaces, the width of a time.
  const std::vector<kestrel::JudgedDecode> decodes{
      judged("Q1AW", "", -3, 66'600'000),      judged("Q3CC", "FN20", -20, 66'600'000),
      judged("Q2BB", "FN42", -15, 66'600'000), judged("Q4DD", "FN20", 0, 66'600'000),
      judged("Q7GG", "EM10", -2, 66'600'000),  judged("Q3CC", "FN20", -18, 66'615'000),
      judged("Q8HH", "", -1, std::nullopt),
  };
  const std::vector<kestrel::DecodeRow> rows = kestrel::decode_listing(decodes);
  std::vector<std::string> shown;
  for (const kestrel::DecodeRow& r : rows)
    shown.push_back(r.time + "|" + r.db + "|" + r.call + "|" + r.grid + "|" + r.worth);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "183000|-2|Q7GG|EM10|NEW GRID",
                       "183000|-15|Q2BB|FN42|NEW GRID",
                       "      |-1|Q8HH||new call",
                       "183015|-18|Q3CC|FN20|new call",  // its latest decode only
                       "183000|0|Q4DD|FN20|",
                       "183000|-3|Q1AW|FN31|dupe 1832",
                   }));
}

// The three pairs are checked to be present before they are dereferenced. Nothing new has no pair,
// so such a station has no colours to be highlighted in.
TEST(DecodeListing, ThreeColourPairsThatDiffer) {
  const auto grid = kestrel::worth_colours(Worth::kNewGrid);
  const auto call = kestrel::worth_colours(Worth::kNewCall);
  const auto dupe = kestrel::worth_colours(Worth::kDuplicate);
  ASSERT_TRUE(grid && call && dupe);
  EXPECT_NE(*grid, *call);
  EXPECT_NE(*call, *dupe);
  EXPECT_NE(*grid, *dupe);
  EXPECT_FALSE(kestrel::worth_colours(Worth::kNothingNew));
}

}  // namespace
