// The journal of digital QSOs read from its end: a start finds from the
// last settled-up-to point exactly what the whole journal shows still to
// log, a point that does not hold is passed over, and the journals read a
// part at a time give what the whole bytes give.
#include "digital/journal_start.h"

#include <gtest/gtest.h>

#include <random>

#include "digital/adif_file.h"
#include "digital/journal.h"
#include "digital/qso_journal.h"
#include "harness/program_run.h"
#include "records.h"

namespace {

using kestrel::DigitalOutcome;
using kestrel::JournalEntry;
using kestrel::ReceivedQso;

ReceivedQso qso_number(int n) {
  ReceivedQso q;
  q.call = "Q" + std::to_string(n % 10) + "AB" + std::to_string(n);
  q.grid = "FN42";
  q.mode = "FT8";
  q.frequency_hz = 144174000;
  q.time_on = 1686420000 + 60 * n;
  q.time_off = *q.time_on + 45;
  q.report_sent = "-05";
  return q;
}

std::vector<std::string> keys_of(const std::vector<ReceivedQso>& qsos) {
  std::vector<std::string> keys;
  for (const ReceivedQso& q : qsos) keys.push_back(kestrel::received_record_key(q));
  return keys;
}

// The last intent of a QSO, as a start goes by it; "" when there is none.
std::string last_intent(const std::vector<kestrel::LogIntent>& intents, const ReceivedQso& q) {
  for (auto it = intents.rbegin(); it != intents.rend(); ++it) {
    if (kestrel::same_received_qso(it->qso, q)) return kestrel::intent_record_text(*it);
  }
  return "";
}

// What the start reads against what the whole journal gives.
void expect_start_as_whole(const std::string& path, const std::string& bytes,
                           const std::string& label) {
  const std::optional<kestrel::JournalStart> start = kestrel::read_journal_start(path);
  ASSERT_TRUE(start) << label;
  const std::vector<ReceivedQso> whole = kestrel::qsos_still_to_log(kestrel::read_journal(bytes));
  ASSERT_EQ(keys_of(start->still_to_log), keys_of(whole)) << label;
  const std::vector<kestrel::LogIntent> intents = kestrel::read_intents(bytes);
  for (const ReceivedQso& q : whole)
    EXPECT_EQ(last_intent(start->intents, q), last_intent(intents, q)) << label << " " << q.call;
}

size_t points_in(const std::string& bytes) {
  size_t count = 0;
  for (size_t at = bytes.find("settled up to"); at != std::string::npos;
       at = bytes.find("settled up to", at + 1))
    ++count;
  return count;
}

// A long run of arrivals, outcomes (some that keep a QSO to be tried
// again), intents and resends of one QSO, appended as the logger appends
// them: after each step the start reads what the whole journal gives.
std::string run_a_journal(const std::string& path, int steps, bool check_each) {
  std::mt19937 random(2237);
  const DigitalOutcome outcomes[] = {
      DigitalOutcome::kLogged,   DigitalOutcome::kDuplicate,    DigitalOutcome::kNotSaved,
      DigitalOutcome::kNotSaved, DigitalOutcome::kAfterLogging, DigitalOutcome::kRefusedGrid,
      DigitalOutcome::kHandedOn, DigitalOutcome::kLogged,
  };
  int received = 0;
  for (int step = 0; step < steps; ++step) {
    const int pick = static_cast<int>(random() % 10);
    const ReceivedQso some = qso_number(received == 0 ? 0 : static_cast<int>(random() % received));
    // The QSOs still to log: an intent is written for one of them just
    // before its LOG append, and one of them may come again (the logger
    // knows a resend of any other).
    const std::vector<ReceivedQso> open =
        kestrel::read_journal_start(path).value_or(kestrel::JournalStart{}).still_to_log;
    if (pick < 4 || open.empty()) {
      const ReceivedQso q =
          pick == 0 && !open.empty() ? open[random() % open.size()] : qso_number(received++);
      EXPECT_TRUE(kestrel::append_to_journal(path, {{q, DigitalOutcome::kReceived, "", "", ""}}));
    } else if (pick < 9) {
      // Mostly of a QSO still to log; now and then of one settled long ago.
      const ReceivedQso& q = pick < 8 ? open[random() % open.size()] : some;
      const JournalEntry outcome{q, outcomes[random() % 8], "Q1AB", "144", "1802"};
      EXPECT_TRUE(kestrel::append_to_journal(path, {outcome}));
    } else {
      const ReceivedQso& q = open[random() % open.size()];
      EXPECT_TRUE(kestrel::append_intent(path, {q, 2 + step, "Q1AB", "144", "1802"}));
    }
    if (check_each && step % 50 == 0) {
      expect_start_as_whole(path, *con::read_file(path), "step " + std::to_string(step));
    }
  }
  return *con::read_file(path);
}

constexpr int kSteps = 800;
// The journal of that run, made once for the tests that only read it.
std::string& journal_made() {
  static std::string bytes;
  return bytes;
}
const std::string& long_journal() {
  if (journal_made().empty()) {
    harness::TempDir dir;
    journal_made() = run_a_journal(dir.path() + "/TEST.DIG", kSteps, false);
  }
  return journal_made();
}

TEST(JournalStart, FromTheLastPointAsFromTheWholeJournal) {
  harness::TempDir dir;
  const std::string path = dir.path() + "/TEST.DIG";
  const std::string bytes = run_a_journal(path, kSteps, true);
  journal_made() = bytes;
  EXPECT_GE(points_in(bytes), 5u) << "points are written as the journal grows";
  EXPECT_FALSE(kestrel::qsos_still_to_log(kestrel::read_journal(bytes)).empty());
  // An older reader passes the points over: no entry comes of them.
  size_t records = 0;
  for (const kestrel::AdifRecord& r : kestrel::read_adif(bytes, 100000))
    records += kestrel::adif_value(r, "APP_KESTREL_OUTCOME") == "settled up to" ? 0 : 1;
  EXPECT_EQ(records, kestrel::read_journal(bytes).size() + kestrel::read_intents(bytes).size());
}

// Journals whose last point cannot be trusted, or that have none: each is
// read from its start, as before there were points.
TEST(JournalStart, APointThatDoesNotHoldIsPassedOver) {
  harness::TempDir dir;
  const std::string path = dir.path() + "/TEST.DIG";
  const std::string& written = long_journal();
  const size_t last = written.rfind("<APP_KESTREL_OUTCOME:13>settled up to");
  ASSERT_NE(last, std::string::npos);
  const size_t line_before = written.rfind("\r\n<", last - 3);
  std::string no_points;
  for (size_t at = 0; at < written.size();) {
    const size_t end = written.find("\r\n", at) + 2;
    const std::string line = written.substr(at, end - at);
    if (line.find("settled up to") == std::string::npos) no_points += line;
    at = end;
  }
  const std::pair<const char*, std::string> cases[] = {
      {"written before there were points", no_points},
      {"a record taken out before the last point",
       written.substr(0, line_before + 2) +
           written.substr(written.find("\r\n", line_before + 2) + 2)},
      {"the last point cut short", written.substr(0, last + 60)},
      {"an empty journal", ""},
  };
  for (const auto& [label, bytes] : cases) {
    harness::TempDir::write_at(path, bytes);
    expect_start_as_whole(path, bytes, label);
  }
  EXPECT_FALSE(kestrel::read_journal_start(dir.path() + "/NONE.DIG")) << "no journal";
}

// Files longer than one part, a header that runs past a part, records
// across parts: read a part at a time they give what their whole bytes give.
TEST(JournalStart, JournalsReadInPartsAsWhole) {
  harness::TempDir dir;
  const std::string path = dir.path() + "/TEST.DIG";
  const std::string& journal = long_journal();
  harness::TempDir::write_at(path, journal);
  ASSERT_GT(journal.size(), 2u * 65536);
  std::vector<JournalEntry> logged;
  for (const JournalEntry& e : kestrel::read_journal(journal)) {
    if (e.outcome == DigitalOutcome::kLogged) logged.push_back(e);
  }
  const std::optional<std::vector<JournalEntry>> read = kestrel::read_logged_journal(path);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), logged.size());
  for (size_t i = 0; i < logged.size(); ++i)
    EXPECT_EQ(kestrel::journal_record_text((*read)[i]), kestrel::journal_record_text(logged[i]));

  std::string qsos = std::string(70000, 'x') + "<eoh>\r\n";
  for (int i = 0; i < 3000; ++i) {
    kestrel::JournalledQso q{"Q1AB" + std::to_string(i), "144", "FN42", 1686420000 + i, 0, ""};
    // Some records over two lines, as another program may write them.
    std::string text = kestrel::qso_journal_record_text(q);
    if (i % 7 == 0) text.insert(text.find("<GRIDSQUARE"), "\r\n");
    qsos += text;
  }
  qsos += "<CALL:4>Q9ZZ";  // a record not ended
  const std::string qso_path = dir.path() + "/TEST.QSO";
  harness::TempDir::write_at(qso_path, qsos);
  const auto parts = kestrel::read_qso_journal_file(qso_path);
  ASSERT_TRUE(parts);
  const std::vector<kestrel::JournalledQso> whole = kestrel::read_qso_journal(qsos);
  ASSERT_EQ(parts->size(), whole.size());
  ASSERT_EQ(whole.size(), 3000u);
  for (size_t i = 0; i < whole.size(); ++i)
    EXPECT_EQ(kestrel::qso_journal_record_text((*parts)[i]),
              kestrel::qso_journal_record_text(whole[i]));
  EXPECT_FALSE(kestrel::read_qso_journal_file(dir.path() + "/NONE.QSO"));
}

// Whether a journal took a QSO from the one that handed it on: a rover's
// QSO handed on to the next grid and back is the first grid's again only
// once received there again.
TEST(JournalStart, AJournalHasTakenAQsoUntilItHandsItBack) {
  harness::TempDir dir;
  const ReceivedQso q = qso_number(1);
  const auto received = [&](const std::string& name) {
    ASSERT_TRUE(kestrel::append_to_journal(dir.path() + "/" + name,
                                           {{q, DigitalOutcome::kReceived, "", "", ""}}));
  };
  const auto handed_on = [&](const std::string& name, const std::string& to) {
    ASSERT_TRUE(kestrel::append_hand_over(dir.path() + "/" + name, {q}, to));
    ASSERT_TRUE(kestrel::append_to_journal(dir.path() + "/" + name,
                                           {{q, DigitalOutcome::kHandedOn, "", "", ""}}));
  };
  const auto taken = [&](const std::string& name, const std::string& from) -> bool {
    return kestrel::journal_has_taken(dir.path() + "/" + name, {q}, from).at(0);
  };
  EXPECT_FALSE(taken("R1FN31.DIG", "R1FN32.DIG")) << "no journal";
  received("R1FN31.DIG");
  EXPECT_TRUE(taken("R1FN31.DIG", "R1FN32.DIG"));
  handed_on("R1FN31.DIG", "R1FN32.DIG");
  EXPECT_FALSE(taken("R1FN31.DIG", "R1FN32.DIG")) << "handed back to the asker";
  EXPECT_TRUE(taken("R1FN31.DIG", "BEFORE-LOG.DIG")) << "taken, then handed to another";
  received("R1FN31.DIG");
  EXPECT_TRUE(taken("R1FN31.DIG", "R1FN32.DIG")) << "received back";
}

}  // namespace
