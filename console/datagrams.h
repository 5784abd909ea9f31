// Datagrams from other programs on this machine or network: a UDP socket
// bound to one address and port (a multicast group joined when the address
// is one), read without waiting and in bounded batches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console.h"

namespace con {

// The largest datagram taken; a longer one is dropped whole.
constexpr size_t kMaxDatagramBytes = 65536;
// How many datagrams one read takes at most: a burst of QSOs at once, yet a
// flood cannot hold up the keyboard (the rest wait for the next read).
constexpr size_t kDatagramsPerRead = 1024;
// The socket's receive buffer asked for: room for a burst of 1,000 QSOs
// (a QSO's datagram takes up to 2 KB of the kernel's accounting) while the
// program is busy saving. The kernel may grant less (net.core.rmem_max).
constexpr int kReceiveBufferBytes = 1000 * 2048;

// An IPv4 address and a port as typed: "127.0.0.1:2237". False when the
// text is not of that form or the port is not 1 to 65535.
bool parse_address_and_port(const std::string& text, std::string& address, int& port);

class UdpListener {
 public:
  UdpListener() = default;
  ~UdpListener();
  UdpListener(const UdpListener&) = delete;
  UdpListener& operator=(const UdpListener&) = delete;

  // Binds to `address` and `port` (only that address is listened on) and,
  // for a multicast group, joins it. "" when listening, else the reason it
  // cannot, in a few words ("Address already in use").
  std::string open(const std::string& address, int port);
  bool is_open() const { return fd_ >= 0; }
  void close();
  // The receive buffer the kernel granted, as it counts it.
  int receive_buffer_bytes() const;
  // For poll(): readable when a datagram waits.
  int fd() const { return fd_; }
  // The datagrams waiting now, at most kDatagramsPerRead, each with its
  // sender; never waits.
  std::vector<Datagram> read_waiting();
  // Sends from the listening port (from a port of its own when listening
  // on a multicast group, which is no address to send from); never waits.
  // False when the system did not take it.
  bool send_to(const DatagramSender& to, std::string_view bytes);

 private:
  int fd_ = -1;
  int send_fd_ = -1;  // fd_, or the socket replies to a multicast group's senders go from
  // Room for the largest datagram, made once when the socket opens.
  std::vector<char> buffer_;
};

}  // namespace con
