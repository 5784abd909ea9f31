// The highlights sent back to each WSJT-X as its decodes, its band, the
// QSOs and a rover's moves change what each station is worth.
#include "digital/band_watch.h"

#include <gtest/gtest.h>

#include "harness/wsjtx_band_activity.h"

namespace {

using kestrel::BandWatch;
using kestrel::WsjtxReply;

constexpr uint32_t k1830 = 66'600'000;  // 18:30:00 in ms

// Q1AW FN31 worked on 144 at 1832, and FN20 (by Q3XX).
kestrel::LogTables log_of_144() {
  // The second field packs the grid in its first four characters and the time in the next four, so
  // FN311832 is FN31 at 1832. next_record is left one past the last QSO, where a test can add
  // another before it calls index_log again.
  kestrel::LogTables log;
  log.next_record = kestrel::kFirstQsoRecord;
  kestrel::record_slot(log, log.next_record++) = {"144", "FN311832 1 - 144", "Q1AW"};
  kestrel::record_slot(log, log.next_record++) = {"144", "FN201840 2 - 144", "Q3XX"};
  kestrel::index_log(log);
  return log;
}

// The dial frequency decides the band that decodes are judged on: 144'174'000 Hz is band 2, the
// index used for contest_bands below. A different id makes a second instance.
kestrel::WsjtxStatus status(uint64_t hz, const std::string& id = "WSJT-X") {
  kestrel::WsjtxStatus s;
  s.id = id;
  s.dial_frequency_hz = hz;
  return s;
}

kestrel::WsjtxDecode decode(const std::string& message, uint32_t time_ms = k1830,
                            const std::string& id = "WSJT-X") {
  kestrel::WsjtxDecode d;
  d.id = id;
  d.time_ms = time_ms;
  d.message = message;
  d.mode = "~";
  d.snr = -12;
  return d;
}

// The id in front shows which instance a reply is for. The order is kept, so the comparisons check
// the order of sending too.
std::vector<std::string> texts(const std::vector<WsjtxReply>& replies) {
  std::vector<std::string> out;
  for (const WsjtxReply& r : replies) out.push_back(r.id + ": " + harness::reply_text(r.datagram));
  return out;
}

using Texts = std::vector<std::string>;

TEST(BandWatch, DupeNewGridAndNewCallColouredThenClearedOnABandChange) {
  BandWatch watch;
  const kestrel::LogTables log = log_of_144();
  EXPECT_TRUE(kestrel::take_status(watch, status(144'174'000)).empty());
  // FN42 is in no QSO on 144, so Q2BB is a new grid. Q3CC's FN20 was worked through Q3XX, which
  // leaves a new call, and Q4DD sends no grid to judge. The last message names no station and gets
  // no reply.
  const std::vector<kestrel::WsjtxDecode> period{
      decode("CQ Q1AW FN31"), decode("CQ TEST Q2BB FN42"), decode("Q1AW Q3CC R FN20"),
      decode("Q2BB Q4DD RR73"), decode("TNX 73 GL")};
  EXPECT_EQ(texts(kestrel::take_decodes(watch, log, period)),
            (Texts{"WSJT-X: highlight Q1AW #D8D8D8 #505050 last",
                   "WSJT-X: highlight Q2BB #B00000 #FFFFFF last",
                   "WSJT-X: highlight Q3CC #FFC000 #000000 last",
                   "WSJT-X: highlight Q4DD #FFC000 #000000 last"}));
  EXPECT_TRUE(kestrel::take_decodes(watch, log, period).empty()) << "already coloured so";
  std::vector<std::string> listed;
  for (const kestrel::DecodeRow& r : kestrel::band_listing(watch))
    listed.push_back(r.call + " " + r.grid + " " + r.worth);
  // Replies follow the order heard, but the listing goes by worth, with the dupe last. Q4DD's
  // empty grid leaves two spaces after the call.
  EXPECT_EQ(listed, (Texts{"Q2BB FN42 NEW GRID", "Q3CC FN20 new call", "Q4DD  new call",
                           "Q1AW FN31 dupe 1832"}));
  EXPECT_TRUE(kestrel::take_status(watch, status(144'175'000)).empty()) << "the same band";
  EXPECT_EQ(texts(kestrel::take_status(watch, status(432'100'000))),
            (Texts{"WSJT-X: clear Q1AW", "WSJT-X: clear Q2BB", "WSJT-X: clear Q3CC",
                   "WSJT-X: clear Q4DD"}));
  EXPECT_TRUE(kestrel::band_listing(watch).empty());
}

// On 144 this message would be a new grid, so each empty answer comes from the condition set up
// before it: no status yet, no contest band, a band switched off, a decode played back. Band 2 is
// switched on again before the last, or that check would pass without off_air.
TEST(BandWatch, DecodesOffTheContestsBandsOrOffAirAreNotJudged) {
  BandWatch watch;
  const kestrel::LogTables log = log_of_144();
  EXPECT_TRUE(kestrel::take_decodes(watch, log, {decode("CQ Q2BB FN42")}).empty());
  kestrel::take_status(watch, status(14'074'000));  // 20 m: no contest band
  EXPECT_TRUE(kestrel::take_decodes(watch, log, {decode("CQ Q2BB FN42")}).empty());
  watch.contest_bands[2] = false;  // the UHF contest: 144 MHz does not count
  kestrel::take_status(watch, status(144'174'000));
  EXPECT_TRUE(kestrel::take_decodes(watch, log, {decode("CQ Q2BB FN42")}).empty());
  watch.contest_bands[2] = true;
  kestrel::take_status(watch, status(144'174'000));
  kestrel::WsjtxDecode played_back = decode("CQ Q2BB FN42");
  played_back.off_air = true;
  EXPECT_TRUE(kestrel::take_decodes(watch, log, {played_back}).empty());
}

TEST(BandWatch, AtMostAHundredTheOldestClearedFirst) {
  BandWatch watch;
  const kestrel::LogTables log = log_of_144();
  kestrel::take_status(watch, status(144'174'000));
  std::vector<kestrel::WsjtxDecode> crowd;
  // i from 0 to 100 gives 101 different calls, Q0AAX to Q0AKX: the digit follows i % 10 and the
  // letter before the X moves on every ten.
  for (int i = 0; i < 101; ++i)
    crowd.push_back(
        decode("CQ Q" + std::to_string(i % 10) + "A" + std::string(1, char('A' + i / 10)) + "X"));
  const Texts sent = texts(kestrel::take_decodes(watch, log, crowd));
  // 101 highlights and one clear, which goes out just before the highlight that needs its place.
  ASSERT_EQ(sent.size(), 102u);
  EXPECT_EQ(sent[100], "WSJT-X: clear Q0AAX");
  EXPECT_EQ(sent[101], "WSJT-X: highlight Q0AKX #FFC000 #000000 last");
  EXPECT_EQ(watch.instances[0].highlights.size(), kestrel::kMostHighlights);
  // Heard again, Q1AAX is the newest: the next one pushes out Q2AAX.
  EXPECT_TRUE(kestrel::take_decodes(watch, log, {decode("CQ Q1AAX")}).empty());
  EXPECT_EQ(texts(kestrel::take_decodes(watch, log, {decode("CQ Q1AKX")}))[0],
            "WSJT-X: clear Q2AAX");
}

TEST(BandWatch, AQsoClearsTheHighlightsItMadeWrong) {
  BandWatch watch;
  kestrel::LogTables log = log_of_144();
  kestrel::take_status(watch, status(144'174'000));
  kestrel::take_decodes(watch, log,
                        {decode("CQ Q2BB FN42"), decode("CQ Q5EE FN42"), decode("CQ Q3CC FN20")});
  // The QSO must be in the log and indexed before after_qso judges the stations again. Q5EE falls
  // from new grid to new call and is cleared, not recoloured, until it is next decoded. Q3CC was a
  // new call already and keeps its highlight.
  kestrel::record_slot(log, log.next_record++) = {"144", "FN421850 3 - 144", "Q2BB"};
  kestrel::index_log(log);
  EXPECT_EQ(texts(kestrel::after_qso(watch, log)),
            (Texts{"WSJT-X: clear Q2BB", "WSJT-X: clear Q5EE"}))
      << "Q2BB is a dupe now, and FN42 is no longer new";
  const std::vector<kestrel::DecodeRow> rows = kestrel::band_listing(watch);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].call + " " + rows[2].worth, "Q2BB dupe 1850");
  EXPECT_EQ(texts(kestrel::take_decodes(watch, log, {decode("CQ Q2BB FN42", k1830 + 15000)})),
            (Texts{"WSJT-X: highlight Q2BB #D8D8D8 #505050 last"}));
}

TEST(BandWatch, ARoversMoveClearsAllAndSendsTheGrid) {
  BandWatch watch;
  const kestrel::LogTables log = log_of_144();
  kestrel::take_status(watch, status(144'174'000));
  kestrel::take_status(watch, status(432'100'000, "WSJT-X - 432"));
  // Q1AW is highlighted on both instances, as a dupe on 144 and a new grid on 432, so each has one
  // clear to send ahead of its location.
  kestrel::take_decodes(watch, log,
                        {decode("CQ Q1AW FN31"), decode("CQ Q1AW FN31", k1830, "WSJT-X - 432")});
  const kestrel::LogTables new_grid_log;  // the log of the new grid holds no QSO yet
  EXPECT_EQ(texts(kestrel::after_move(watch, new_grid_log, "FN43")),
            (Texts{"WSJT-X: clear Q1AW", "WSJT-X: location FN43", "WSJT-X - 432: clear Q1AW",
                   "WSJT-X - 432: location FN43"}));
  EXPECT_EQ(kestrel::band_listing(watch)[0].worth, "NEW GRID") << "no dupe in the new log";
}

TEST(BandWatch, EachInstanceOnItsOwnBand) {
  BandWatch watch;
  const kestrel::LogTables log = log_of_144();
  kestrel::take_status(watch, status(144'174'000, "A"));
  kestrel::take_status(watch, status(432'100'000, "B"));
  // Neither message has a grid, so Q1AW is judged by the FN31 of its QSO on 144. No QSO on 432 has
  // that grid.
  EXPECT_EQ(
      texts(kestrel::take_decodes(watch, log,
                                  {decode("CQ Q1AW", k1830, "A"), decode("CQ Q1AW", k1830, "B")})),
      (Texts{"A: highlight Q1AW #D8D8D8 #505050 last", "B: highlight Q1AW #B00000 #FFFFFF last"}))
      << "a dupe on 144, FN31 new on 432";
  // That makes six ids seen. The four latest are kept, and C0 moves to the front.
  for (int i = 0; i < 4; ++i)
    kestrel::take_status(watch, status(50'313'000, "C" + std::to_string(i)));
  ASSERT_EQ(watch.instances.size(), kestrel::kMostInstances);
  EXPECT_EQ(watch.instances[0].id, "C0") << "A and B silent longest, both gone";
}

TEST(BandWatch, TheListingHoldsTheLastTwoPeriods) {
  BandWatch watch;
  const kestrel::LogTables log = log_of_144();
  kestrel::take_status(watch, status(144'174'000));
  // The decodes fall at 23:59:30, 23:59:46 and 00:00:02, in three periods of 15 seconds. Q2BB's is
  // the oldest and drops out, though by the bare number of milliseconds Q4DD's looks earliest.
  const uint32_t day_end = 86'400'000 - 15'000;  // 23:59:45, then over midnight
  kestrel::take_decodes(watch, log, {decode("CQ Q2BB FN42", day_end - 15'000)});
  kestrel::take_decodes(watch, log, {decode("CQ Q3CC FN20", day_end + 1'000)});
  kestrel::take_decodes(watch, log, {decode("CQ Q4DD EM10", 2'000)});
  std::vector<std::string> calls;
  for (const kestrel::DecodeRow& r : kestrel::band_listing(watch))
    calls.push_back(r.call + " " + r.time);
  EXPECT_EQ(calls, (Texts{"Q4DD 000002", "Q3CC 235946"}));
  EXPECT_EQ(kestrel::new_grid_notice(watch, log), "New grid on 144: Q4DD EM10 -12 dB");
  // Q3CC at 00:00:16 opens a newer period with only a new call. The notice looks at that period
  // alone, not at Q4DD in the one before.
  kestrel::take_decodes(watch, log, {decode("CQ Q3CC FN20", 16'000)});
  EXPECT_EQ(kestrel::new_grid_notice(watch, log), "") << "the last period brought none";
}

}  // namespace
