// The UDP listener: a non-blocking IPv4 socket on one address and port,
// emptied by a reader thread into a bounded queue that the key wait takes
// from; the thread wakes the wait through an eventfd and touches nothing
// else of the program.
#include "datagrams.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace con {
namespace {

bool is_multicast(in_addr address) {
  return (ntohl(address.s_addr) >> 28) == 0xE;
}

// As large as asked for, when the kernel allows; a privileged program may
// go past the system's cap.
void enlarge_receive_buffer(int fd) {
  const int want = kReceiveBufferBytes;
  ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &want, sizeof want);
  int granted = 0;
  socklen_t size = sizeof granted;
  if (::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &granted, &size) == 0 && granted < want)
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &want, sizeof want);
}

// A burst the thread moves before it lets the program take any: short, so
// the key wait never waits long for the queue.
constexpr size_t kTakenByThreadAtOnce = 256;
// What one read moves from the socket itself at most: everything a full
// receive buffer can hold, so a read takes all that has come.
constexpr size_t kTakenByReadAtOnce = 8192;

void signal_event(int fd) {
  const uint64_t one = 1;
  ssize_t ignored = ::write(fd, &one, sizeof one);
  (void)ignored;
}

void clear_event(int fd) {
  uint64_t count = 0;
  ssize_t ignored = ::read(fd, &count, sizeof count);
  (void)ignored;
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

bool parse_address_and_port(const std::string& text, std::string& address, int& port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::string digits = text.substr(colon + 1);
  if (digits.empty() || digits.size() > 5) return false;
  int value = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
  }
  in_addr parsed{};
  if (value < 1 || value > 65535 || inet_pton(AF_INET, text.substr(0, colon).c_str(), &parsed) != 1)
    return false;
  address = text.substr(0, colon);
  port = value;
  return true;
}

UdpListener::~UdpListener() {
  close();
}

void UdpListener::close() {
  if (reader_.joinable()) {
    signal_event(stop_);
    reader_.join();
  }
  if (send_socket_ != socket_) close_fd(send_socket_);
  send_socket_ = -1;
  close_fd(socket_);
  close_fd(wake_);
  close_fd(stop_);
  std::lock_guard<std::mutex> lock(mutex_);
  kept_.clear();
  kept_bytes_ = 0;
}

int UdpListener::receive_buffer_bytes() const {
  int granted = 0;
  socklen_t size = sizeof granted;
  if (socket_ < 0 || ::getsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &granted, &size) != 0) return 0;
  return granted;
}

void UdpListener::ask_receive_buffer(int bytes) {
  if (socket_ >= 0) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

std::string UdpListener::open(const std::string& address, int port, const std::string& interface) {
  if (socket_ >= 0) return "";
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<uint16_t>(port));
  if (port < 1 || port > 65535 || inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
    return "not an address and port";
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::strerror(errno);
  const bool multicast = is_multicast(where.sin_addr);
  // Several programs may hear one multicast group; a unicast port is ours
  // alone, so a second listener is told the port is in use.
  const int one = 1;
  if (multicast) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
    const std::string reason = std::strerror(errno);
    ::close(fd);
    return reason;
  }
  if (multicast) {
    // Joined on the one interface named: a join announces itself on that
    // interface's network.
    ip_mreq group{};
    group.imr_multiaddr = where.sin_addr;
    if (inet_pton(AF_INET, interface.c_str(), &group.imr_interface) != 1) {
      ::close(fd);
      return "not an interface address";
    }
    if (::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &group, sizeof group) != 0) {
      const std::string reason = std::strerror(errno);
      ::close(fd);
      return reason;
    }
  }
  enlarge_receive_buffer(fd);
  wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  stop_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake_ < 0 || stop_ < 0) {
    const std::string reason = std::strerror(errno);
    ::close(fd);
    close_fd(wake_);
    close_fd(stop_);
    return reason;
  }
  socket_ = fd;
  send_socket_ = multicast ? ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0) : fd;
  buffer_.resize(kMaxDatagramBytes);
  dropped_ = 0;
  // Signals stay with the program's own thread, where its handlers expect
  // them: the reader thread starts with every signal blocked.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  reader_ = std::thread([this] { read_continuously(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return "";
}

void UdpListener::read_continuously() {
  for (;;) {
    pollfd watched[2] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    take_from_socket(kTakenByThreadAtOnce);
  }
}

void UdpListener::take_from_socket(size_t most) {
  const bool was_empty = kept_.empty();
  for (size_t i = 0; i < most; ++i) {
    sockaddr_in from{};
    socklen_t from_size = sizeof from;
    const ssize_t n = ::recvfrom(socket_, buffer_.data(), buffer_.size(), MSG_TRUNC | MSG_DONTWAIT,
                                 reinterpret_cast<sockaddr*>(&from), &from_size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;  // nothing more waiting (or an error the next read sees again)
    const size_t size = static_cast<size_t>(n);
    if (size > buffer_.size()) continue;  // longer than any message taken
    if (kept_.size() >= kMostKeptDatagrams || kept_bytes_ + size > kMostKeptBytes) {
      ++dropped_;
      continue;
    }
    char address[INET_ADDRSTRLEN] = "";
    const bool ipv4 = from.sin_family == AF_INET;
    if (ipv4) inet_ntop(AF_INET, &from.sin_addr, address, sizeof address);
    kept_.push_back(
        {std::string(buffer_.data(), size), {address, ipv4 ? ntohs(from.sin_port) : 0}});
    kept_bytes_ += size;
  }
  if (was_empty && !kept_.empty()) signal_event(wake_);
}

std::vector<Datagram> UdpListener::read_waiting() {
  std::vector<Datagram> received;
  if (socket_ < 0) return received;
  std::lock_guard<std::mutex> lock(mutex_);
  // What has come and the thread has not moved yet is taken too.
  take_from_socket(kTakenByReadAtOnce);
  while (!kept_.empty() && received.size() < kDatagramsPerRead) {
    kept_bytes_ -= kept_.front().bytes.size();
    received.push_back(std::move(kept_.front()));
    kept_.pop_front();
  }
  if (kept_.empty()) clear_event(wake_);
  return received;
}

bool UdpListener::send_to(const DatagramSender& to, std::string_view bytes) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<uint16_t>(to.port));
  if (send_socket_ < 0 || to.port < 1 || to.port > 65535 ||
      inet_pton(AF_INET, to.address.c_str(), &where.sin_addr) != 1)
    return false;
  ssize_t n;
  do {
    n = ::sendto(send_socket_, bytes.data(), bytes.size(), MSG_DONTWAIT,
                 reinterpret_cast<const sockaddr*>(&where), sizeof where);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(bytes.size());
}

uint64_t UdpListener::dropped() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return dropped_;
}

}  // namespace con
