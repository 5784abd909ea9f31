// The TCP stream: its connect known when the socket turns writable, reads
// bounded, a send queue with a bound, and a peer gone an ended state with
// its reason, never a signal that ends the program.
#include "stream_connection.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listening socket of 127.0.0.1 on a port of the system's choice.
struct Listener {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
  Listener() {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::listen(fd, 1);
    socklen_t size = sizeof at;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
    port = ntohs(at.sin_port);
  }
  ~Listener() { ::close(fd); }
};

// Waits (at most a few seconds, a guard against a hang) for the stream's
// events and hands them on as the key wait will.
void wait_for(con::StreamConnection& stream, short events) {
  pollfd watched{stream.fd(), events, 0};
  ASSERT_EQ(::poll(&watched, 1, 5'000), 1);
  if (watched.revents & (POLLOUT | POLLERR | POLLHUP)) stream.on_writable();
}

TEST(StreamConnection, ConnectsSendsReadsBoundedAndEndsWhenThePeerGoes) {
  Listener listener;
  con::StreamConnection stream;
  EXPECT_FALSE(stream.send("+f\n")) << "nothing is sent before the stream is connected";
  stream.connect("127.0.0.1", listener.port);
  ASSERT_NE(stream.state(), con::StreamState::kEnded) << stream.reason();
  if (stream.state() == con::StreamState::kConnecting) wait_for(stream, stream.poll_events());
  ASSERT_EQ(stream.state(), con::StreamState::kConnected) << stream.reason();
  const int peer = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
  ASSERT_GE(peer, 0);

  EXPECT_TRUE(stream.send("+f\n"));
  char got[8] = {};
  EXPECT_EQ(::recv(peer, got, sizeof got, 0), 3);
  EXPECT_STREQ(got, "+f\n");
  EXPECT_FALSE(stream.send(std::string(con::kStreamSendBytes + 1, 'x')))
      << "more than the queue holds is refused whole";
  EXPECT_EQ(stream.read_waiting(), "") << "nothing waits: no wait either";

  const std::string flood(3 * con::kStreamReadBytes, 'y');
  ASSERT_EQ(::send(peer, flood.data(), flood.size(), 0), static_cast<ssize_t>(flood.size()));
  wait_for(stream, POLLIN);
  EXPECT_EQ(stream.read_waiting().size(), con::kStreamReadBytes);

  // The peer goes: the sends that follow fail, the last with EPIPE, which
  // must end the stream and not the program.
  ::close(peer);
  EXPECT_TRUE(stream.send("+m\n")) << "the first send goes, and is answered by a reset";
  pollfd watched{stream.fd(), 0, 0};
  ASSERT_EQ(::poll(&watched, 1, 5'000), 1);
  EXPECT_FALSE(stream.send("+m\n"));
  EXPECT_EQ(stream.state(), con::StreamState::kEnded);
  EXPECT_EQ(stream.reason(), "Broken pipe");
  EXPECT_EQ(stream.fd(), -1);
  EXPECT_EQ(stream.poll_events(), 0);
}

TEST(StreamConnection, RefusalIsKnownWhenTheSocketTurnsWritable) {
  int port = 0;
  {
    Listener gone;
    port = gone.port;
  }
  con::StreamConnection stream;
  stream.connect("127.0.0.1", port);
  if (stream.state() == con::StreamState::kConnecting) wait_for(stream, stream.poll_events());
  EXPECT_EQ(stream.state(), con::StreamState::kEnded);
  EXPECT_EQ(stream.reason(), "Connection refused");
  stream.connect("127.0.0.1", 70000);
  EXPECT_EQ(stream.reason(), "not an address and port");
}

}  // namespace
