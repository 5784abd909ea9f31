// The TCP stream: a non-blocking IPv4 socket, sent to with MSG_NOSIGNAL so a
// peer gone away is an error to report, never a signal that ends the program.
#include "stream_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace con {

// Carries a stream through its states without blocking. connect() leaves the socket connecting
// unless the kernel answers at once, and the owner then polls fd() for poll_events() and calls
// on_writable() or read_waiting() as it turns ready. Outgoing text gathers in unsent_, which
// send() and on_writable() both drain through send_unsent(). Failures on these paths go through
// end(), which closes the socket and keeps the reason until the next connect().
StreamConnection::~StreamConnection() {
  close();
}

void StreamConnection::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  state_ = StreamState::kClosed;
  unsent_.clear();
}

// close() sets kClosed, so kEnded has to be set after it.
void StreamConnection::end(const std::string& why) {
  close();
  state_ = StreamState::kEnded;
  reason_ = why;
}

void StreamConnection::connect(const std::string& address, int port) {
  close();
  reason_.clear();
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<uint16_t>(port));
  // The cast above wraps a port out of range (65537 becomes 1), so the test is on the int.
  if (port < 1 || port > 65535 || inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
    return end("not an address and port");
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return end(std::strerror(errno));
  // Requests are a few bytes each and wait for their reply: send each at once.
  const int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  state_ = StreamState::kConnecting;
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0) {
    state_ = StreamState::kConnected;
  } else if (errno != EINPROGRESS) {
    end(std::strerror(errno));
  }
}

short StreamConnection::poll_events() const {
  switch (state_) {
    case StreamState::kConnecting:
      return POLLOUT;
    case StreamState::kConnected:
      // POLLOUT only while text waits: an idle socket is nearly always writable, and poll would
      // return at once, over and over.
      return static_cast<short>(POLLIN | (unsent_.empty() ? 0 : POLLOUT));
    default:
      return 0;
  }
}

void StreamConnection::on_writable() {
  if (state_ == StreamState::kConnecting) {
    int error = 0;
    socklen_t size = sizeof error;
    // A failed connect makes the socket writable too; SO_ERROR tells which it was.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error != 0) return end(std::strerror(error));
    state_ = StreamState::kConnected;
  }
  if (state_ == StreamState::kConnected) send_unsent();
}

bool StreamConnection::send(std::string_view text) {
  // All or nothing: with 4000 bytes queued, 96 more are taken and 97 refused.
  if (state_ != StreamState::kConnected || unsent_.size() + text.size() > kStreamSendBytes)
    return false;
  unsent_.append(text);
  send_unsent();
  return state_ == StreamState::kConnected;
}

void StreamConnection::send_unsent() {
  while (!unsent_.empty()) {
    const ssize_t n = ::send(fd_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest when writable
    if (n < 0) return end(std::strerror(errno));
    // The socket may take only part: 10 of 30 bytes sent leaves 20 at the front for the next
    // round.
    unsent_.erase(0, static_cast<size_t>(n));
  }
}

std::string StreamConnection::read_waiting() {
  if (state_ != StreamState::kConnected) return "";
  char buffer[kStreamReadBytes];
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
    // Zero bytes is the peer's orderly close; nothing waiting shows as EAGAIN below and leaves the
    // stream open.
    if (n == 0) {
      end("the connection was closed");
      return "";
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) end(std::strerror(errno));
    return "";
  }
}

}  // namespace con
