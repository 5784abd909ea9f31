// The UDP listener: a non-blocking IPv4 socket on one address and port.
#include "datagrams.h"

#include <arpa/inet.h>
#include <netinet/in.h>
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
  if (send_fd_ >= 0 && send_fd_ != fd_) ::close(send_fd_);
  send_fd_ = -1;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int UdpListener::receive_buffer_bytes() const {
  int granted = 0;
  socklen_t size = sizeof granted;
  if (fd_ < 0 || ::getsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &granted, &size) != 0) return 0;
  return granted;
}

std::string UdpListener::open(const std::string& address, int port) {
  if (fd_ >= 0) return "";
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
    ip_mreq group{};
    group.imr_multiaddr = where.sin_addr;
    group.imr_interface.s_addr = htonl(INADDR_ANY);
    const bool joined = ::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &group, sizeof group) == 0;
    // The sender may well use the loopback interface only.
    group.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
    const bool on_loopback =
        ::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &group, sizeof group) == 0;
    if (!joined && !on_loopback) {
      const std::string reason = std::strerror(errno);
      ::close(fd);
      return reason;
    }
  }
  enlarge_receive_buffer(fd);
  fd_ = fd;
  send_fd_ = multicast ? ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0) : fd;
  buffer_.resize(kMaxDatagramBytes);
  return "";
}

std::vector<Datagram> UdpListener::read_waiting() {
  std::vector<Datagram> received;
  if (fd_ < 0) return received;
  while (received.size() < kDatagramsPerRead) {
    sockaddr_in from{};
    socklen_t from_size = sizeof from;
    const ssize_t n = ::recvfrom(fd_, buffer_.data(), buffer_.size(), MSG_TRUNC,
                                 reinterpret_cast<sockaddr*>(&from), &from_size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;  // nothing more waiting (or an error the next read sees again)
    if (static_cast<size_t>(n) > buffer_.size()) continue;  // longer than any message taken
    char address[INET_ADDRSTRLEN] = "";
    if (from.sin_family == AF_INET) inet_ntop(AF_INET, &from.sin_addr, address, sizeof address);
    received.push_back({std::string(buffer_.data(), static_cast<size_t>(n)),
                        {address, from.sin_family == AF_INET ? ntohs(from.sin_port) : 0}});
  }
  return received;
}

bool UdpListener::send_to(const DatagramSender& to, std::string_view bytes) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<uint16_t>(to.port));
  if (send_fd_ < 0 || to.port < 1 || to.port > 65535 ||
      inet_pton(AF_INET, to.address.c_str(), &where.sin_addr) != 1)
    return false;
  ssize_t n;
  do {
    n = ::sendto(send_fd_, bytes.data(), bytes.size(), MSG_DONTWAIT,
                 reinterpret_cast<const sockaddr*>(&where), sizeof where);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(bytes.size());
}

}  // namespace con
