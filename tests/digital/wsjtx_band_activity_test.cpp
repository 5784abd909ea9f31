// WSJT-X's Status and Decode read as far as a sender goes, and the exact
// bytes of the HighlightCallsign and Location replies.
#include "digital/wsjtx_band_activity.h"

#include <gtest/gtest.h>

#include "digital/wsjtx_message.h"
#include "digital/wsjtx_replies.h"
#include "harness/wsjtx_band_activity.h"
#include "harness/wsjtx_datagrams.h"

namespace {

using kestrel::decode_wsjtx_decode;
using kestrel::decode_wsjtx_status;

TEST(WsjtxStatus, EveryFieldOfANewSender) {
  const auto s = decode_wsjtx_status(harness::wsjtx_status({}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->id, "WSJT-X");
  EXPECT_EQ(s->dial_frequency_hz, 144'174'000u);
  EXPECT_EQ(s->mode, "FT8");
  EXPECT_EQ(s->dx_call, "Q2BB");
  EXPECT_TRUE(s->decoding);
  EXPECT_EQ(s->rx_df, 1500u);
  EXPECT_EQ(s->de_call, "QB5ABC");
  EXPECT_EQ(s->de_grid, "FN31");
  EXPECT_EQ(s->dx_grid, "FN42");
  EXPECT_EQ(s->special_operation_mode, kestrel::kWsjtxNaVhfContest);
  EXPECT_EQ(s->frequency_tolerance, 10u);
  EXPECT_EQ(s->tr_period_seconds, 15u);
  EXPECT_EQ(s->configuration_name, "Default");
  EXPECT_EQ(s->tx_message, "CQ TEST QB5ABC FN31");
}

// The fields setting is how many fields the sender writes, counted from the dial frequency. A
// Status that ends between two fields is taken, and what it lacks stays empty, zero or without a
// value.
TEST(WsjtxStatus, OlderSendersGiveWhatTheySend) {
  harness::WsjtxStatusSent sent;
  sent.fields = 1;
  auto s = decode_wsjtx_status(harness::wsjtx_status(sent));
  ASSERT_TRUE(s) << "the dial frequency alone";
  EXPECT_EQ(s->dial_frequency_hz, 144'174'000u);
  EXPECT_EQ(s->mode, "");
  sent.fields = 16;  // up to the fast mode
  s = decode_wsjtx_status(harness::wsjtx_status(sent));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->de_grid, "FN31");
  EXPECT_FALSE(s->special_operation_mode) << "not sent: not known, not \"none\"";
  // One field more brings the special operation mode. A 0 that was sent has to stay apart from no
  // value at all, so the checks ask first for a value and then for 0.
  sent.fields = 17;
  sent.special_operation_mode = 0;
  s = decode_wsjtx_status(harness::wsjtx_status(sent));
  ASSERT_TRUE(s && s->special_operation_mode);
  EXPECT_EQ(*s->special_operation_mode, 0);
  EXPECT_EQ(s->tr_period_seconds, 0u);
}

TEST(WsjtxStatus, CutOrForeignDatagramsAreDropped) {
  harness::WsjtxStatusSent sent;
  sent.fields = 0;
  EXPECT_FALSE(decode_wsjtx_status(harness::wsjtx_status(sent))) << "no dial frequency";
  const std::string whole = harness::wsjtx_status({});
  // These end inside a field, unlike an older sender's. The last cut keeps 20 bytes: 12 of header,
  // 4 of the Id's length and the first 4 of the 6 characters of WSJT-X.
  for (size_t cut : {size_t{1}, size_t{3}, whole.size() - 20})
    EXPECT_FALSE(decode_wsjtx_status(whole.substr(0, whole.size() - cut))) << cut;
  EXPECT_FALSE(decode_wsjtx_status(harness::wsjtx_decode("CQ Q1AW FN20")));
  EXPECT_FALSE(kestrel::decode_wsjtx(whole)) << "the QSO reader still takes only QSOs";
}

TEST(WsjtxDecode, ReadFromAnotherWritersBytes) {
  const auto d = decode_wsjtx_decode(harness::wsjtx_decode("Q2BB Q1AW R FN42"));
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->is_new);
  // Milliseconds since midnight: 18 x 3600 x 1000 = 64,800,000, which is 18:00.
  EXPECT_EQ(d->time_ms, 64'800'000u);
  EXPECT_EQ(d->snr, -7);
  EXPECT_DOUBLE_EQ(d->delta_time, 0.2);
  EXPECT_EQ(d->delta_frequency_hz, 1234u);
  EXPECT_EQ(d->mode, "~");
  EXPECT_EQ(d->message, "Q2BB Q1AW R FN42");
  EXPECT_FALSE(d->low_confidence);
  EXPECT_FALSE(d->off_air);
  EXPECT_FALSE(kestrel::decode_wsjtx(harness::wsjtx_decode("CQ Q1AW FN20")));
}

TEST(WsjtxDecode, OldSendersNullTimesAndCutFields) {
  harness::WsjtxDecodeSent sent;
  sent.with_flags = false;
  sent.time_ms = 0xffffffff;  // Qt's null time
  auto d = decode_wsjtx_decode(harness::wsjtx_decode(sent));
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->time_ms);
  EXPECT_FALSE(d->off_air);
  sent.with_flags = true;
  sent.off_air = true;
  const std::string whole = harness::wsjtx_decode(sent);
  d = decode_wsjtx_decode(whole);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->off_air);
  // The two flags at the end take a byte each, so the third byte cut is the message's last
  // character.
  EXPECT_FALSE(decode_wsjtx_decode(whole.substr(0, whole.size() - 3))) << "inside the message";
  std::string huge = whole;
  huge[huge.size() - 20] = '\x7f';  // the mode's length far past the end
  EXPECT_FALSE(decode_wsjtx_decode(huge));
}

// Adds the values one at a time, because a string made from a plain literal would end at its first
// zero byte, and these datagrams are full of them.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Numbers go out as four bytes, high byte first: the magic, schema 3, type 13 for a highlight,
// then the Id as its length 1 and W.
const std::string kHeader13 =
    bytes({0xad, 0xbc, 0xcb, 0xda, 0, 0, 0, 3, 0, 0, 0, 13, 0, 0, 0, 1, 'W'});

TEST(WsjtxReplies, HighlightAndClearBytes) {
  const std::string call = bytes({0, 0, 0, 4, 'Q', '1', 'A', 'W'});
  const kestrel::ColourPair colours{{0xb0, 0x00, 0x01}, {0xff, 0xff, 0xff}};
  // Each colour takes 11 bytes in Qt's form: a kind byte, 1 for RGB, then alpha, red, green, blue
  // and padding of 16 bits each. An 8-bit part is repeated to fill its 16, so 0xb0 becomes 0xb0
  // 0xb0. The final 1 is the flag that reply_text shows as "last".
  EXPECT_EQ(kestrel::highlight_datagram("W", "Q1AW", colours),
            kHeader13 + call +
                bytes({1, 0xff, 0xff, 0xb0, 0xb0, 0,    0,    0x01, 0x01, 0, 0,  // background
                       1, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0, 0, 1}));
  EXPECT_EQ(
      kestrel::highlight_datagram("W", "Q1AW", std::nullopt),
      kHeader13 + call + bytes({0, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 0, 0,  // both invalid: cleared
                                0, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  // Location is type 11, so its header is spelled out here instead of using kHeader13.
  EXPECT_EQ(kestrel::location_datagram("W", "FN43"),
            bytes({0xad, 0xbc, 0xcb, 0xda, 0, 0, 0, 3, 0,   0,   0,   11, 0,
                   0,    0,    1,    'W',  0, 0, 0, 4, 'F', 'N', '4', '3'}));
  EXPECT_EQ(harness::reply_text(kestrel::highlight_datagram("W", "Q1AW", colours)),
            "highlight Q1AW #B00001 #FFFFFF last");
}

}  // namespace
