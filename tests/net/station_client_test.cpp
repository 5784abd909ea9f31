// Positions of one station on a real nats-server: QSOs shared both ways,
// the replay of a position that joins late, a log change, the server killed
// and restarted from its storage, the refusals, and the permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "net/credentials.h"
#include "station_net_fixture.h"

namespace kestrel {
namespace {

using harness::NatsServer;

// How many QSOs of `position` the model of `at` holds, 0 for a position it has not heard of. It
// uses find because operator[] would add an empty position to the model under test.
int held_of(const TestPosition& at, const std::string& position) {
  const auto p = at.net->model.positions.find(position);
  return p == at.net->model.positions.end() ? 0 : static_cast<int>(p->second.qsos.size());
}

// Every message of the stream, read as the export reads it.
std::vector<std::string> stream_of(const std::string& url, const NetCredentials& credentials = {}) {
  // The station's call and log header go with the request, as a stream belongs to one station and
  // one contest. Without credentials it suits only a server that asks for none.
  NetSettings settings;
  settings.urls = net_urls(url);
  settings.credentials = credentials;
  settings.station = {kTestCall, kTestHeader};
  std::vector<std::string> messages;
  std::string error;
  EXPECT_TRUE(read_station_stream(settings, messages, error)) << error;
  return messages;
}

// A and B must each see the other's QSOs, and C, started after them, must end with the same
// picture from the stream. A then deletes a QSO, which has to vanish from both other models and
// not only from its own log.
TEST(StationNet, PositionsShareQsosAndALatePositionReplaysTheStream) {
  NatsServer server;
  TestPosition a("A", server.url());
  TestPosition b("B", server.url());
  ASSERT_TRUE(wait_until([&] { return a.state() == NetState::kOnline; }, {&a, &b}))
      << a.net->client->status().fault;
  // FN201832 is grid FN20 at 1832, and "1 - 144" marks the first grid on 144.
  a.save("144", "Q1AW", "FN201832 1 - 144");
  b.save("432", "Q2XY", "FN211833 1 - 432");
  a.save("144", "Q3ZZ", "FN311834 2 - 144");
  ASSERT_TRUE(wait_until([&] { return held_of(b, "A") == 2 && held_of(a, "B") == 1; }, {&a, &b}));
  ASSERT_EQ(others_with_call(b.net->model, "Q1AW").size(), 1u);
  EXPECT_EQ(others_with_call(b.net->model, "Q1AW")[0].qso->band, "144");

  TestPosition c("C", server.url());
  // Only C is waited on, so what it holds has come from the replay.
  ASSERT_TRUE(wait_until([&] { return held_of(c, "A") == 2 && held_of(c, "B") == 1; }, {&c}));
  // A log change while A's own QSOs may still be on their way back to it.
  EXPECT_EQ(qsos_to_send(*c.net, *c.log), 0);

  // A log change at A (Q1AW deleted): its new generation replaces the old everywhere.
  a.log->records[2] = a.log->records[3];
  // The QSOs stood in slots 2 and 3. Slot 3 has been copied over slot 2, so ending the log at 3
  // leaves Q3ZZ alone. The table is changed before the log is sent again, as it is the table that
  // is sent.
  a.log->next_record = 3;
  send_log_again(*a.net, *a.log);
  ASSERT_TRUE(
      wait_until([&] { return held_of(b, "A") == 1 && held_of(c, "A") == 1; }, {&a, &b, &c}));
  EXPECT_TRUE(others_with_call(b.net->model, "Q1AW").empty());
  EXPECT_EQ(others_with_call(c.net->model, "Q3ZZ").size(), 1u);
  ASSERT_TRUE(wait_until([&] { return qsos_to_send(*a.net, *a.log) == 0; }, {&a}));
  // With the server reached and nothing left to send the row is empty.
  EXPECT_EQ(net_status_row(*a.net, *a.log), "");
}

// QSOs saved during the outage wait at the position and go out after the restart. The stream is
// then read directly, since a model could hide a QSO that was sent twice.
TEST(StationNet, ServerKilledAndRestartedLosesNothingAndDoublesNothing) {
  NatsServer server;
  TestPosition a("A", server.url());
  TestPosition b("B", server.url());
  a.save("144", "Q1AW", "FN201832 1 - 144");
  // B may hold the QSO before the server's acknowledgement reaches A.
  ASSERT_TRUE(wait_until([&] { return held_of(b, "A") == 1 && qsos_to_send(*a.net, *a.log) == 0; },
                         {&a, &b}));

  server.kill_hard();
  // A must know it is offline before the five saves, or some could be sent on the old connection
  // and the row would not say 5.
  ASSERT_TRUE(wait_until([&] { return a.state() == NetState::kOffline; }, {&a, &b}));
  const char* calls[] = {"Q2AA", "Q2BB", "Q2CC", "Q2DD", "Q2EE"};
  for (const char* call : calls) a.save("144", call, "FN201840 ");
  EXPECT_EQ(net_status_row(*a.net, *a.log), "Station net: offline, 5 QSOs to send");

  server.start();
  // One QSO from before the kill and five from the outage make 6.
  ASSERT_TRUE(wait_until([&] { return held_of(b, "A") == 6 && qsos_to_send(*a.net, *a.log) == 0; },
                         {&a, &b}));
  // A multiset keeps repeats: a QSO stored twice would make the size 7 and its count 2, where a
  // set would show nothing.
  std::multiset<std::string> qsos;
  for (const std::string& text : stream_of(server.url())) {
    const std::optional<StationMessage> m = decode_message(text);
    ASSERT_TRUE(m) << text;
    // The stream also carries messages that are not QSOs, such as the start of a generation, and
    // these are left out of the count.
    if (m->kind == StationMessageKind::kQso) qsos.insert(m->qso.call);
  }
  EXPECT_EQ(qsos.size(), 6u);
  for (const std::string& call : qsos) EXPECT_EQ(qsos.count(call), 1u) << call;
}

// The log is moved from one position object to the next, as the LOG file outlives a program that
// is killed.
TEST(StationNet, APositionStartedAgainSendsOnlyWhatTheStreamLacks) {
  NatsServer server;
  auto a = std::make_unique<TestPosition>("A", server.url());
  a->save("144", "Q1AW", "FN201832 1 - 144");
  a->save("144", "Q2BB", "FN201833 ");
  ASSERT_TRUE(wait_until([&] { return qsos_to_send(*a->net, *a->log) == 0; }, {a.get()}));
  // Killed, the LOG file keeps one more QSO than the stream.
  std::unique_ptr<LogTables> log = std::move(a->log);
  // Written to the table without save(), so the first client never hears of this QSO and the
  // stream has two where the log has three.
  record_slot(*log, log->next_record++) = {"432", "FN201835 1 - 432", "Q3CC"};
  // The first client is gone before the second one starts, so position A is never on the net
  // twice.
  a.reset();
  TestPosition again("A", server.url());
  again.log = std::move(log);
  ASSERT_TRUE(wait_until([&] { return held_of(again, "A") == 3; }, {&again}));
  // Still the first generation: the log only goes on from what the stream holds, so one QSO is
  // sent and not the whole log again.
  EXPECT_EQ(again.net->model.positions["A"].generation, 1);
  EXPECT_EQ(stream_of(server.url()).size(), 4u);  // the generation's start and three QSOs
}

// Two refusals with different causes: 2M first signs in with its right password but another
// contest's header, then with the right header and a wrong password.
TEST(StationNet, AnotherHeaderOrBadCredentialsAreRefused) {
  NatsServer server(harness::sample_authorization());
  TestPosition a("6M", server.url(), {"6M", "pw-6M", ""});
  ASSERT_TRUE(wait_until([&] { return a.state() == NetState::kOnline; }, {&a}));
  QsoRecord other_title = kTestHeader;
  // In the header record the title stands in the field that holds the band in a QSO.
  other_title.band = "JUNE VHF";
  TestPosition b("2M", server.url(), {"2M", "pw-2M", ""}, other_title);
  ASSERT_TRUE(wait_until([&] { return b.state() == NetState::kRefused; }, {&b}));
  EXPECT_NE(net_status_row(*b.net, *b.log).find("Station net: refused, the stream"),
            std::string::npos);
  TestPosition wrong("2M", server.url(), {"2M", "not-the-password", ""});
  ASSERT_TRUE(wait_until([&] { return wrong.state() == NetState::kRefused; }, {&wrong}));
  EXPECT_NE(wrong.net->client->status().refusal.find("sign-in"), std::string::npos);
}

// The forged position signs in well, so only the subject it publishes on can be refused.
TEST(StationNet, APositionMayPublishOnItsOwnSubjectOnly) {
  NatsServer server(harness::sample_authorization());
  TestPosition a("6M", server.url(), {"6M", "pw-6M", ""});
  a.save("144", "Q1AW", "FN201832 1 - 144");
  ASSERT_TRUE(wait_until([&] { return qsos_to_send(*a.net, *a.log) == 0; }, {&a}));
  // User 6M sending as position 2M: the server refuses the subject.
  TestPosition forged("2M", server.url(), {"6M", "pw-6M", ""});
  forged.save("144", "Q9XX", "FN201840 ");
  // Waiting for the connection first rules out that the QSO stays behind merely because the client
  // is offline.
  ASSERT_TRUE(wait_until([&] { return forged.state() == NetState::kOnline; }, {&forged}));
  // This wait is meant to run out: in 1.5 s nothing from 2M may reach A. The QSO then still counts
  // as one to send, as the server never took it.
  EXPECT_FALSE(wait_until([&] { return held_of(a, "2M") > 0; }, {&a, &forged},
                          std::chrono::milliseconds(1500)));
  EXPECT_EQ(qsos_to_send(*forged.net, *forged.log), 1);
  // The export's read user reads the stream and cannot write to it.
  EXPECT_EQ(stream_of(server.url(), {"export", "pw-EXPORT", ""}).size(), 2u);
}

TEST(StationNet, CredentialsFileOthersCanReadIsRefused) {
  harness::TempDir dir;
  const std::string file = harness::write_credentials(dir, "A", "pw-A");
  std::string error;
  const std::optional<NetCredentials> read = read_credentials(file, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->user, "A");
  EXPECT_EQ(read->password, "pw-A");
  // Reading by the group is enough for a refusal. The message must tell the cure without repeating
  // the password.
  chmod(file.c_str(), 0640);
  EXPECT_FALSE(read_credentials(file, error));
  EXPECT_NE(error.find("chmod 600"), std::string::npos);
  EXPECT_EQ(error.find("pw-A"), std::string::npos);
  harness::TempDir::write_at(dir.path() + "/empty", "# nothing\n");
  // Given the permissions asked for, so that the refusal comes from the missing user and password.
  chmod((dir.path() + "/empty").c_str(), 0600);
  EXPECT_FALSE(read_credentials(dir.path() + "/empty", error));
}

// One bad entry voids the whole list: the last case has a good address before its comma and still
// gives none. The others lack a scheme, a host and port or a numeric port, use http, or carry a
// user and password in the address.
TEST(StationNet, UrlLists) {
  EXPECT_EQ(net_urls("nats://127.0.0.1:4222,tls://b.example:4443").size(), 2u);
  for (const char* bad : {"", "127.0.0.1:4222", "http://a:1", "nats://a", "nats://a:x",
                          "nats://u:p@a:4222", "nats://a:4222,"})
    EXPECT_TRUE(net_urls(bad).empty()) << bad;
}

}  // namespace
}  // namespace kestrel
