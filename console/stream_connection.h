// A TCP stream to a program on this machine or network (a radio's control
// daemon): connected, written and read without ever waiting, so the key
// wait that watches it is never held up.
#pragma once

#include <string>
#include <string_view>

namespace con {

// The most one read takes; the rest waits in the socket for the next read.
constexpr size_t kStreamReadBytes = 4096;
// The most text waiting to be sent; a peer that takes nothing is not
// queued for without end.
constexpr size_t kStreamSendBytes = 4096;

enum class StreamState {
  kClosed,      // never opened, or closed by us
  kConnecting,  // connect started; its result is known when the socket turns writable
  kConnected,
  kEnded,  // refused, reset, or ended by the peer: reason() says which
};

class StreamConnection {
 public:
  StreamConnection() = default;
  ~StreamConnection();
  StreamConnection(const StreamConnection&) = delete;
  StreamConnection& operator=(const StreamConnection&) = delete;

  // Starts connecting to an IPv4 address and port, closing any earlier
  // stream first. The state is then kConnecting (or kEnded, with the reason).
  void connect(const std::string& address, int port);
  void close();

  StreamState state() const { return state_; }
  // Why the stream ended, in a few words ("Connection refused").
  const std::string& reason() const { return reason_; }
  // For poll(): the socket (-1 when there is none) and the events to watch.
  int fd() const { return fd_; }
  short poll_events() const;

  // Poll found the socket writable: finishes a connect, or sends what waits.
  void on_writable();
  // Queues the text and sends what the socket takes now. False when not
  // connected, when the queue would pass its bound (nothing queued), or when
  // the send ended the stream.
  bool send(std::string_view text);
  // What the peer has sent, at most kStreamReadBytes; "" when nothing waits.
  // End of file or an error ends the stream.
  std::string read_waiting();
  bool has_unsent() const { return !unsent_.empty(); }

 private:
  void end(const std::string& why);
  void send_unsent();

  int fd_ = -1;
  StreamState state_ = StreamState::kClosed;
  std::string reason_;
  std::string unsent_;
};

}  // namespace con
