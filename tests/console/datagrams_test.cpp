// The UDP listener and the key wait that wakes for datagrams: one address
// only, a port in use told as a reason, reads bounded per poll, and the
// scripted backend delivering datagrams at their place in a key script.
#include "datagrams.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "harness/wsjtx_band_activity.h"
#include "harness/wsjtx_datagrams.h"
#include "scripted/scripted_backend.h"

namespace {

TEST(Datagrams, AddressAndPortAsTyped) {
  const std::pair<const char*, bool> cases[] = {
      {"127.0.0.1:2237", true}, {"224.0.0.1:2237", true},   {"0.0.0.0:1", true},
      {"127.0.0.1:0", false},   {"127.0.0.1:65536", false}, {"127.0.0.1", false},
      {":2237", false},         {"localhost:2237", false},  {"127.0.0.1:22x7", false},
      {"::1:2237", false},
  };
  for (const auto& [text, ok] : cases) {
    std::string address;
    int port = 0;
    EXPECT_EQ(con::parse_address_and_port(text, address, port), ok) << text;
    if (ok) {
      EXPECT_EQ(address + ":" + std::to_string(port), text);
    }
  }
}

TEST(Datagrams, ListenerReadsInBoundedBatchesAndKeepsItsPort) {
  const int port = harness::free_udp_port();
  con::UdpListener listener;
  ASSERT_EQ(listener.open("127.0.0.1", port), "");
  con::UdpListener second;
  EXPECT_EQ(second.open("127.0.0.1", port), "Address already in use");
  EXPECT_FALSE(second.is_open());
  EXPECT_EQ(second.open("127.0.0.300", port), "not an address and port");
  EXPECT_TRUE(listener.read_waiting().empty()) << "nothing waits: no wait either";
  const size_t sent = con::kDatagramsPerRead + 8;
  for (size_t i = 0; i < sent; ++i)
    ASSERT_TRUE(harness::send_datagram("127.0.0.1", port, "datagram " + std::to_string(i)));
  const std::vector<con::Datagram> first = listener.read_waiting();
  ASSERT_EQ(first.size(), con::kDatagramsPerRead);
  EXPECT_EQ(first.front().bytes, "datagram 0");
  const std::vector<con::Datagram> rest = listener.read_waiting();
  ASSERT_EQ(rest.size(), 8u);
  EXPECT_EQ(rest.back().bytes, "datagram " + std::to_string(sent - 1));
}

// A reply goes back to the port the datagram came from; from a multicast
// group's listener too, which sends from a port of its own.
TEST(Datagrams, RepliesReachTheSenderOfADatagram) {
  for (const char* group : {"127.0.0.1", "224.0.0.1"}) {
    const int port = harness::free_udp_port();
    con::UdpListener listener;
    ASSERT_EQ(listener.open(group, port), "");
    harness::WsjtxPeer peer;
    ASSERT_TRUE(peer.send(group, port, "status"));
    pollfd readable{listener.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&readable, 1, 2000), 1) << group;
    const std::vector<con::Datagram> got = listener.read_waiting();
    ASSERT_EQ(got.size(), 1u) << group;
    EXPECT_EQ(got[0].from, (con::DatagramSender{"127.0.0.1", peer.port()})) << group;
    EXPECT_TRUE(listener.send_to(got[0].from, "reply")) << group;
    EXPECT_EQ(peer.replies(2000), (std::vector<std::string>{"reply"})) << group;
  }
  con::UdpListener closed;
  EXPECT_FALSE(closed.send_to({"127.0.0.1", 9}, "reply")) << "nothing to send from";
}

// A burst of WSJT-X QSOs, each in its larger form (type 12, the ADIF
// text), sent faster than any program reads: the socket's buffer keeps
// them all, and one read takes them.
TEST(Datagrams, ABurstOfAThousandQsosIsKeptWhole) {
  const int port = harness::free_udp_port();
  con::UdpListener listener;
  ASSERT_EQ(listener.open("127.0.0.1", port), "");
  const int granted = listener.receive_buffer_bytes();
  std::printf("receive buffer granted: %d bytes\n", granted);
  if (granted < con::kReceiveBufferBytes)
    GTEST_SKIP() << "the kernel grants " << granted << " bytes (net.core.rmem_max)";
  constexpr int kBurst = 1000;
  for (int i = 0; i < kBurst; ++i) {
    harness::WsjtxQso q;
    q.call = "Q" + std::to_string(i % 10) + "A" + std::to_string(i);
    ASSERT_TRUE(harness::send_datagram("127.0.0.1", port, harness::wsjtx_logged_adif(q)));
  }
  const std::vector<con::Datagram> read = listener.read_waiting();
  ASSERT_EQ(read.size(), static_cast<size_t>(kBurst));
  EXPECT_EQ(read.back().bytes, harness::wsjtx_logged_adif([] {
              harness::WsjtxQso q;
              q.call = "Q9A999";
              return q;
            }()));
}

TEST(Datagrams, MulticastGroupIsSharedByItsListeners) {
  const int port = harness::free_udp_port();
  con::UdpListener one, two;
  ASSERT_EQ(one.open("224.0.0.1", port), "");
  EXPECT_EQ(two.open("224.0.0.1", port), "") << "several programs hear one group";
}

TEST(Datagrams, ScriptedDatagramsArriveBetweenKeysWhileListening) {
  con::Script script;
  const con::DatagramSender other{"127.0.0.2", 4000};
  script.datagram("before listening").type("a").datagram("one").datagram("two", other).type("b");
  con::ScriptedBackend backend(script, 0);
  con::Console c(backend);
  std::vector<con::Datagram> arrived;
  c.datagrams_arrived = [&](const std::vector<con::Datagram>& batch) {
    arrived.insert(arrived.end(), batch.begin(), batch.end());
  };
  EXPECT_EQ(con::poll_key(c), "a") << "a datagram nobody listens for is lost";
  ASSERT_EQ(con::listen_datagrams(c, "127.0.0.1", 2237), "");
  EXPECT_EQ(backend.listening_on(), "127.0.0.1:2237");
  EXPECT_EQ(con::poll_key(c), "") << "a datagram ends the wait";
  EXPECT_EQ(con::wait_key(c), "b");
  EXPECT_EQ(arrived, (std::vector<con::Datagram>{{"one", con::kScriptedSender}, {"two", other}}));
  con::send_datagram(c, other, "reply");
  EXPECT_EQ(backend.sent(), (std::vector<con::Datagram>{{"reply", other}}));
  con::ScriptedBackend refusing(con::Script{}, 0);
  refusing.set_listen_failure("Address already in use");
  con::Console r(refusing);
  EXPECT_EQ(con::listen_datagrams(r, "127.0.0.1", 2237), "Address already in use");
}

}  // namespace
