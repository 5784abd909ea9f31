// Three clustered nats-servers with the station's stream kept by all three:
// one killed in the middle of logging costs the positions a reconnect and
// nothing else.
#include <gtest/gtest.h>

#include <set>

#include "station_net_fixture.h"

namespace kestrel {
namespace {

int held_of(const TestPosition& at, const std::string& position) {
  const auto p = at.net->model.positions.find(position);
  return p == at.net->model.positions.end() ? 0 : static_cast<int>(p->second.qsos.size());
}

TEST(StationCluster, OneServerKilledWhileLoggingLosesNothing) {
  harness::NatsCluster cluster;
  TestPosition a("A", cluster.urls());
  TestPosition b("B", cluster.urls());
  // The cluster elects its JetStream leader first, and again for the stream
  // once a server is killed: the positions try again until it has, with
  // pauses that grow to 15 s. On a loaded machine the elections alone can
  // take longer than a single server's wait.
  const auto both_sent = [&] {
    return qsos_to_send(*a.net, *a.log) == 0 && qsos_to_send(*b.net, *b.log) == 0;
  };
  const std::chrono::seconds deadline = 2 * kNetDeadline;
  a.save("144", "Q1AA", "FN201801 1 - 144");
  b.save("432", "Q2BB", "FN201802 1 - 432");
  ASSERT_TRUE(
      wait_until([&] { return both_sent() && held_of(a, "B") == 1 && held_of(b, "A") == 1; },
                 {&a, &b}, deadline));

  cluster.servers[0]->kill_hard();
  a.save("144", "Q1CC", "FN201803 ");
  b.save("432", "Q2DD", "FN201804 ");
  a.save("144", "Q1EE", "FN211805 2 - 144");
  ASSERT_TRUE(
      wait_until([&] { return both_sent() && held_of(a, "B") == 2 && held_of(b, "A") == 3; },
                 {&a, &b}, deadline));
  EXPECT_EQ(a.state(), NetState::kOnline);
  EXPECT_EQ(b.state(), NetState::kOnline);

  NetSettings settings;
  settings.urls = net_urls(cluster.servers[1]->url() + "," + cluster.servers[2]->url());
  settings.station = {kTestCall, kTestHeader};
  std::vector<std::string> messages;
  std::string error;
  ASSERT_TRUE(read_station_stream(settings, messages, error)) << error;
  std::multiset<std::string> calls;
  for (const std::string& text : messages) {
    const std::optional<StationMessage> m = decode_message(text);
    if (m && m->kind == StationMessageKind::kQso) calls.insert(m->qso.call);
  }
  EXPECT_EQ(calls, (std::multiset<std::string>{"Q1AA", "Q1CC", "Q1EE", "Q2BB", "Q2DD"}));
}

}  // namespace
}  // namespace kestrel
