// Decoding WSJT-X datagrams: the messages of a QSO taken whole, the short
// and newer forms, and every kind of bad datagram dropped.
#include "digital/wsjtx_message.h"

#include <gtest/gtest.h>

#include <random>

#include "digital/received_qso.h"
#include "harness/wsjtx_datagrams.h"

namespace {

using harness::WsjtxQso;
using kestrel::decode_wsjtx;

TEST(WsjtxMessage, QsoLoggedIsReadFieldByField) {
  WsjtxQso sent;
  sent.name = "Pat";
  sent.exchange_received = "FN20";
  const auto message = decode_wsjtx(harness::wsjtx_qso_logged(sent));
  ASSERT_TRUE(message);
  EXPECT_EQ(message->type, kestrel::kWsjtxQsoLogged);
  EXPECT_EQ(message->id, "WSJT-X");
  const kestrel::WsjtxQsoLogged& q = message->qso;
  EXPECT_EQ(q.dx_call, "Q1AW");
  EXPECT_EQ(q.dx_grid, "FN20");
  EXPECT_EQ(q.tx_frequency_hz, 144'174'000u);
  EXPECT_EQ(q.mode, "FT8");
  EXPECT_EQ(q.report_sent, "-10");
  EXPECT_EQ(q.report_received, "-12");
  EXPECT_EQ(q.comments, "") << "a null string reads as empty";
  EXPECT_EQ(q.name, "Pat");
  EXPECT_EQ(q.time_on, sent.time_on);
  EXPECT_EQ(q.time_off, sent.time_off);
  EXPECT_EQ(q.my_call, "QB5ABC");
  EXPECT_EQ(q.exchange_received, "FN20");
}

TEST(WsjtxMessage, ShortAndAdifFormsTellTheSameQso) {
  WsjtxQso sent;
  sent.mode = "FT4";
  const auto short_form = decode_wsjtx(harness::wsjtx_qso_logged(sent, true));
  const auto adif = decode_wsjtx(harness::wsjtx_logged_adif(sent));
  ASSERT_TRUE(short_form && adif);
  EXPECT_EQ(short_form->qso.time_on, sent.time_on) << "stops after Date & Time On";
  EXPECT_EQ(short_form->qso.my_call, "");
  EXPECT_EQ(adif->type, kestrel::kWsjtxLoggedAdif);
  const auto a = kestrel::received_qso_of(*short_form);
  const auto b = kestrel::received_qso_of(*adif);
  ASSERT_TRUE(a && b);
  for (const kestrel::ReceivedQso* q : {&*a, &*b}) {
    EXPECT_EQ(q->call, "Q1AW");
    EXPECT_EQ(q->grid, "FN20");
    EXPECT_EQ(q->mode, "FT4") << "the submode is WSJT-X's own mode";
    EXPECT_EQ(q->frequency_hz, 144'174'000u);
    EXPECT_EQ(q->report_received, "-12");
    EXPECT_EQ(q->time_on, sent.time_on);
    EXPECT_EQ(q->time_off, sent.time_off);
  }
  EXPECT_TRUE(kestrel::same_qso(*a, *b));
  kestrel::ReceivedQso later = *b;
  later.time_off = *later.time_off + 600;
  EXPECT_FALSE(kestrel::same_qso(*a, later)) << "a second QSO ten minutes on";
}

TEST(WsjtxMessage, TimeOffsetsAreTakenToUtc) {
  std::string bytes = harness::wsjtx_qso_logged(WsjtxQso{});
  // Date & Time Off follows the 12 header bytes and the Id; its time-kind byte
  // becomes "offset from UTC" with one hour east.
  const size_t time_kind = 12 + 4 + 6 + 8 + 4;
  bytes[time_kind] = 2;
  bytes.insert(time_kind + 1, std::string("\x00\x00\x0e\x10", 4));
  const auto message = decode_wsjtx(bytes);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->qso.time_off, WsjtxQso{}.time_off - 3600);
  bytes[time_kind] = 3;  // a named time zone: not sent for a QSO
  EXPECT_FALSE(decode_wsjtx(bytes));
}

TEST(WsjtxMessage, BadDatagramsDecodeToNothing) {
  const std::string good = harness::wsjtx_qso_logged(WsjtxQso{});
  std::string wrong_magic = good;
  wrong_magic[0] = 0;
  std::string schema_four = good;
  schema_four[7] = 4;
  std::string long_id = good;
  long_id[12] = 0x7f;  // the Id claims more bytes than the datagram has
  std::string noise(65536, '\0');
  std::mt19937 random(7);
  for (char& ch : noise) ch = static_cast<char>(random());
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"wrong magic", wrong_magic},
      {"schema 4", schema_four},
      {"utf8 longer than the datagram", long_id},
      {"heartbeat", harness::wsjtx_heartbeat()},
      {"decode", harness::wsjtx_decode("CQ Q1AW FN20")},
      {"64 KB of noise", noise},
      {"noise after the magic", good.substr(0, 12) + noise.substr(0, 1000)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(decode_wsjtx(bytes)) << name;
  // Cut anywhere: before the mode the message is not whole; after it, at
  // the end of each of its 11 later fields, and within the propagation mode
  // that is not read (3 sizes).
  int whole = 0;
  for (size_t size = 0; size < good.size(); ++size)
    whole += decode_wsjtx(good.substr(0, size)) ? 1 : 0;
  EXPECT_EQ(whole, 15);
}

}  // namespace
