// The UDP listener and the key wait that wakes for datagrams: one address
// only, a port in use told as a reason, reads bounded per poll, and the
// scripted backend delivering datagrams at their place in a key script.
#include "datagrams.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <thread>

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

// What a stock system grants an ordinary user (net.core.rmem_max), asked
// for here whatever this machine allows.
constexpr int kStockReceiveBuffer = 212992;

harness::WsjtxQso burst_qso(int i) {
  harness::WsjtxQso q;
  q.call = "Q" + std::to_string(i % 10) + "A" + std::to_string(i);
  return q;
}

// A burst of 1,000 QSOs in a few ms while the program takes none: with the
// socket's buffer as small as a stock system's (it holds about a third of
// the burst) the reader thread keeps every one, and the wait is woken.
TEST(Datagrams, ABurstIsKeptWholeWhileTheProgramIsBusy) {
  const int port = harness::free_udp_port();
  con::UdpListener listener;
  ASSERT_EQ(listener.open("127.0.0.1", port), "");
  listener.ask_receive_buffer(kStockReceiveBuffer);
  ASSERT_LE(listener.receive_buffer_bytes(), 2 * kStockReceiveBuffer);
  constexpr int kBurst = 1000;
  for (int i = 0; i < kBurst; ++i) {
    ASSERT_TRUE(
        harness::send_datagram("127.0.0.1", port, harness::wsjtx_logged_adif(burst_qso(i))));
    // 100 at a time, as fast as a peer on this machine sends them.
    if (i % 100 == 99) std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  pollfd wake{listener.fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&wake, 1, 1000), 1) << "the key wait is woken";
  std::vector<con::Datagram> read;
  for (std::vector<con::Datagram> batch; !(batch = listener.read_waiting()).empty();)
    read.insert(read.end(), batch.begin(), batch.end());
  EXPECT_EQ(listener.dropped(), 0u);
  ASSERT_EQ(read.size(), static_cast<size_t>(kBurst));
  for (int i = 0; i < kBurst; ++i)
    ASSERT_EQ(read[i].bytes, harness::wsjtx_logged_adif(burst_qso(i))) << "in arrival order";
  wake.revents = 0;
  EXPECT_EQ(::poll(&wake, 1, 0), 0) << "all taken: the wait sleeps again";
}

// More than the listener keeps for a program that takes nothing: the
// oldest are kept, the rest counted as dropped, and the listener goes on.
TEST(Datagrams, WhatTheQueueCannotHoldIsCounted) {
  const int port = harness::free_udp_port();
  con::UdpListener listener;
  ASSERT_EQ(listener.open("127.0.0.1", port), "");
  if (listener.receive_buffer_bytes() < con::kReceiveBufferBytes)
    GTEST_SKIP() << "a burst past the queue needs a large receive buffer";
  const size_t sent = con::kMostKeptDatagrams + 100;
  for (size_t i = 0; i < sent; ++i) {
    ASSERT_TRUE(harness::send_datagram("127.0.0.1", port, std::to_string(i)));
    if (i % 500 == 499) std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  size_t taken = 0;
  std::string last;
  for (std::vector<con::Datagram> batch; !(batch = listener.read_waiting()).empty();) {
    if (taken == 0) {
      EXPECT_EQ(batch.front().bytes, "0");
    }
    taken += batch.size();
    last = batch.back().bytes;
  }
  EXPECT_EQ(taken, con::kMostKeptDatagrams);
  EXPECT_EQ(last, std::to_string(con::kMostKeptDatagrams - 1));
  EXPECT_EQ(listener.dropped(), 100u);
  ASSERT_TRUE(harness::send_datagram("127.0.0.1", port, "after"));
  const std::vector<con::Datagram> after = listener.read_waiting();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].bytes, "after");
  listener.close();
  EXPECT_FALSE(listener.is_open());
  EXPECT_EQ(listener.open("127.0.0.1", port), "") << "the port is free again";
  EXPECT_EQ(listener.dropped(), 0u);
}

TEST(Datagrams, MulticastGroupIsSharedByItsListeners) {
  const int port = harness::free_udp_port();
  con::UdpListener one, two;
  ASSERT_EQ(one.open("224.0.0.1", port), "");
  EXPECT_EQ(two.open("224.0.0.1", port), "") << "several programs hear one group";
  con::UdpListener three;
  EXPECT_EQ(three.open("224.0.0.1", port, "loopback"), "not an interface address");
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
