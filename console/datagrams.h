// Datagrams from other programs on this machine or network: a UDP socket
// bound to one address and port (a multicast group joined when the address
// is one). A reader thread of the listener's own empties the socket as
// datagrams come, so a burst is kept while the program is busy; the program
// takes them without waiting and in bounded batches.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "console.h"

namespace con {

// The largest datagram taken; a longer one is dropped whole.
constexpr size_t kMaxDatagramBytes = 65536;
// How many datagrams one read takes at most: a burst of QSOs at once, yet a
// flood cannot hold up the keyboard (the rest wait for the next read).
constexpr size_t kDatagramsPerRead = 1024;
// The socket's receive buffer asked for: room for a burst of 1,000 QSOs
// (a QSO's datagram takes up to 2 KB of the kernel's accounting). The
// kernel may grant less (net.core.rmem_max); the reader thread empties the
// buffer as it fills, so a burst is kept either way.
constexpr int kReceiveBufferBytes = 1000 * 2048;
// What the listener keeps for the program at most: several bursts of QSOs,
// and a bound on memory whatever a peer sends. Past it a datagram is
// dropped and counted.
constexpr size_t kMostKeptDatagrams = 8192;
constexpr size_t kMostKeptBytes = 16 * 1024 * 1024;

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
  // for a multicast group, joins it on the local interface whose address is
  // `interface` alone; the reader thread starts. "" when listening, else the
  // reason it cannot, in a few words ("Address already in use").
  std::string open(const std::string& address, int port,
                   const std::string& interface = kLoopbackInterface);
  bool is_open() const { return socket_ >= 0; }
  // Stops the reader thread and gives the port back; datagrams not yet
  // taken are dropped.
  void close();
  // The receive buffer the kernel granted, as it counts it.
  int receive_buffer_bytes() const;
  // Asks the kernel for this receive buffer (SO_RCVBUF): a test makes it as
  // small as a stock system grants.
  void ask_receive_buffer(int bytes);
  // For poll(): readable while datagrams wait to be taken.
  int fd() const { return wake_; }
  // The datagrams waiting now, at most kDatagramsPerRead, oldest first,
  // each with its sender; never waits.
  std::vector<Datagram> read_waiting();
  // Sends from the listening port (from a port of its own when listening
  // on a multicast group, which is no address to send from); never waits.
  // False when the system did not take it.
  bool send_to(const DatagramSender& to, std::string_view bytes);
  // Datagrams dropped since the port was opened because the program left
  // more than kMostKeptDatagrams (or kMostKeptBytes) untaken.
  uint64_t dropped() const;

 private:
  void read_continuously();
  // Moves up to `most` datagrams from the socket to kept_; mutex_ held.
  void take_from_socket(size_t most);

  int socket_ = -1;
  int send_socket_ = -1;  // socket_, or the one replies to a multicast group's senders go from
  int wake_ = -1;         // an eventfd, signalled while kept_ is not empty
  int stop_ = -1;         // an eventfd that ends the reader thread
  std::thread reader_;
  mutable std::mutex mutex_;
  // Guarded by mutex_: every receive happens under it, so the order of
  // arrival is kept whichever thread receives.
  std::deque<Datagram> kept_;
  size_t kept_bytes_ = 0;
  uint64_t dropped_ = 0;
  std::vector<char> buffer_;  // room for the largest datagram
};

}  // namespace con
