// "4 - Alpha sort Calls": keys from the call sign's digit on, the order
// they give, the save only when a record moved, and the sorted flag that
// makes a second request do nothing until a record is added or renamed.
#include <gtest/gtest.h>

#include <algorithm>

#include "beam_sort.h"
#include "headings_run.h"

namespace {

using namespace headings_test;

TEST(BeamSort, KeyIsTheCallFromItsDigitInThePlaceOfTheSecondOrThirdCharacter) {
  struct Case {
    const char* call;
    const char* key;
  } cases[] = {
      {"QA1AB", "1AB"}, {"Q2XY", "2XY"}, {"QB3CD", "3CD"}, {"QC3AA", "3AA"}, {"QAB1C", "QAB1C"},
      {"12AB", "2AB"},  {"Q1", "1"},     {"Q", "Q"},       {"QA", "QA"},     {"", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(headings::sort_key(k.call), k.key) << k.call;
}

// Letters before the digit take no part; a call without a digit in its
// second or third place sorts after every key that starts with a digit.
TEST(BeamSort, SortsByKeyAndSavesTheNewOrder) {
  harness::ProgramRun run = run_watched({{"BEAM.DAT", beam_dat({{"QAB1C", "1"},
                                                                {"QB3CD", "2"},
                                                                {"QC3AA", "3"},
                                                                {"Q2XY", "4"},
                                                                {"QA1AB", "5"},
                                                                {"Q", "6"},
                                                                {"Q1", "7"}})}},
                                        con::Script{}.type("4"));
  EXPECT_EQ(run.file("BEAM.DAT"), beam_dat({{"Q1", "7"},
                                            {"QA1AB", "5"},
                                            {"Q2XY", "4"},
                                            {"QC3AA", "3"},
                                            {"QB3CD", "2"},
                                            {"Q", "6"},
                                            {"QAB1C", "1"}}));
  const con::Screen* progress = screen_with(run, 4, "    Sort in progress");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(line_of(*progress, 2), "    Please wait");
  EXPECT_NE(screen_with(run, 5, "    Saving file to disk"), nullptr);
  EXPECT_EQ(run.line(2), "1 - Edit/check Records");
}

TEST(BeamSort, ATableInKeyOrderIsNotWritten) {
  // Hand-edited bytes would come back quoted if the file were rewritten;
  // equal keys are never exchanged.
  for (const char* bytes : {"", "Q1AW,1\r\n", "Q1AW,1\r\nQB2AA,2\r\nQA2AA,3\r\nQ2ZZ,4\r\n"}) {
    harness::ProgramRun run = run_watched({{"BEAM.DAT", bytes}}, con::Script{}.type("4"));
    EXPECT_EQ(run.file("BEAM.DAT"), bytes);
    EXPECT_NE(screen_with(run, 4, "    Sort in progress"), nullptr);
    EXPECT_EQ(screen_with(run, 5, "    Saving file to disk"), nullptr);
    EXPECT_EQ(run.line(2), "1 - Edit/check Records");
  }
}

// After a sort, a request sorts again only once a record was added or a
// call sign changed; a heading change or a delete keeps the order.
TEST(BeamSort, ASecondRequestSortsOnlyAfterAnAddOrACallSignChange) {
  const std::string beam = beam_dat({{"Q2XY", "1"}, {"Q1AW", "2"}});
  struct Case {
    con::Script between;
    std::vector<Beam> after;
    size_t sorts;
  } cases[] = {
      {con::Script{}, {{"Q1AW", "2"}, {"Q2XY", "1"}}, 1},
      {con::Script{}.type("2").line("q0aa").line("3").enter(),
       {{"Q0AA", "3"}, {"Q1AW", "2"}, {"Q2XY", "1"}},
       2},
      {con::Script{}.type("1").enter().line("1").line("q9zz").line("4"),
       {{"Q2XY", "1"}, {"Q9ZZ", "2"}},
       2},
      {con::Script{}.type("1").enter().line("2").line("90").line("4"),
       {{"Q1AW", "90"}, {"Q2XY", "1"}},
       1},
      {con::Script{}.type("1").enter().line("3").line("4"), {{"Q2XY", "1"}}, 1},
  };
  for (const Case& k : cases) {
    con::Script script = con::Script{}.type("4");
    for (const con::ScriptStep& step : k.between.steps()) script.key(step.key);
    harness::ProgramRun run = run_watched({{"BEAM.DAT", beam}}, script.type("4"));
    EXPECT_EQ(run.file("BEAM.DAT"), beam_dat(k.after));
    size_t sorts =
        std::count_if(screens_shown(run).begin(), screens_shown(run).end(),
                      [](const con::Screen& s) { return line_of(s, 4) == "    Sort in progress"; });
    EXPECT_EQ(sorts, k.sorts);
    EXPECT_EQ(run.line(2), "1 - Edit/check Records");
  }
}

// A full table of scrambled calls comes out in key order with every record
// kept, each call with its own heading.
TEST(BeamSort, AFullTableComesOutInKeyOrder) {
  std::vector<Beam> records;
  unsigned seed = 7;
  for (int n = 1; n <= 100; ++n) {
    seed = seed * 1103515245u + 12345u;
    std::string call = {static_cast<char>('A' + seed % 3), static_cast<char>('0' + seed / 7 % 10)};
    for (int i = 0; i < 3; ++i) call += static_cast<char>('A' + (seed >> (8 + 5 * i)) % 26);
    records.push_back({call, std::to_string(n)});
  }
  headings::BeamTable table;
  table.count = 100;
  for (int n = 1; n <= 100; ++n) table.slots[n] = {records[n - 1].first, records[n - 1].second};
  EXPECT_TRUE(headings::sort_table(table));
  std::vector<Beam> sorted;
  for (int n = 1; n <= 100; ++n)
    sorted.push_back({table.slots[n].call_sign, table.slots[n].heading});
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const Beam& a, const Beam& b) {
    return headings::sort_key(a.first) < headings::sort_key(b.first);
  }));
  std::sort(records.begin(), records.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, records);
  EXPECT_FALSE(headings::sort_table(table));
}

}  // namespace
