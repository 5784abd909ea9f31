// The fake daemon's thread: one listening socket and one connection at a
// time, commands from the test through a pipe; and the real daemon started
// as a child process.
#include "tools/fake_rigctld.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace harness {
namespace {

// Port 0 is passed through as it is and lets the kernel pick a free port at bind time.
sockaddr_in loopback(int port) {
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  at.sin_port = htons(static_cast<uint16_t>(port));
  return at;
}

// Returns the listening socket, or -1 with nothing left open when the bind or the listen fails.
// SO_REUSEADDR lets a restart bind the same port while connections from before the kill still
// linger in TIME_WAIT.
int listen_on(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in at = loopback(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Asks the kernel which port the socket got, the only way to learn it after listen_on(0).
int bound_port(int fd) {
  sockaddr_in at{};
  socklen_t size = sizeof at;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
  return ntohs(at.sin_port);
}

// MSG_NOSIGNAL turns a write to a client that has gone into an error; without it SIGPIPE would end
// the test process.
void send_all(int fd, const std::string& text) {
  ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

bool accepts_connections(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at = loopback(port);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

int free_tcp_port() {
  const int fd = listen_on(0);
  const int port = bound_port(fd);
  ::close(fd);
  return port;
}

// Binds a port once only to learn its number, then gives it up so that restart() can bind the same
// one each time. port_ is set before the thread starts because serve() reads it, and restart()
// returns only when the thread listens, so a client can connect as soon as the object exists.
FakeRigctld::FakeRigctld(FakeRigBehaviour behaviour) : behaviour_(std::move(behaviour)) {
  if (::pipe2(wake_, O_CLOEXEC) != 0) std::abort();
  const int listener = listen_on(0);
  port_ = bound_port(listener);
  ::close(listener);
  thread_ = std::thread([this] { serve(); });
  restart();
}

// The thread polls the pipe's read end, so it is joined before the pipe is closed.
FakeRigctld::~FakeRigctld() {
  const char quit = 'q';
  ::write(wake_[1], &quit, 1);
  thread_.join();
  ::close(wake_[0]);
  ::close(wake_[1]);
}

uint64_t FakeRigctld::frequency_hz() {
  std::lock_guard<std::mutex> lock(mutex_);
  return behaviour_.frequency_hz;
}

// The test waits until the thread has done what it asked.
void FakeRigctld::kill() {
  // serve() clears listening_ after it has closed both sockets, so a connection tried after this
  // returns finds no listener.
  const char order = 'k';
  ::write(wake_[1], &order, 1);
  while (listening_) std::this_thread::yield();
}

void FakeRigctld::restart() {
  const char order = 'r';
  ::write(wake_[1], &order, 1);
  while (!listening_) std::this_thread::yield();
}

// Runs on the serving thread. "+F 144300000" stores the number after the third character, and the
// next +f reports 144300000. Garbage is decided first, so in that mode a +F changes nothing.
std::string FakeRigctld::answer(const std::string& request) {
  if (behaviour_.garbage) return "\x01\x7fno such thing\nFrequency: 0\nRPRT -11\n";
  std::lock_guard<std::mutex> lock(mutex_);
  if (request == "+f")
    return "get_freq:\nFrequency: " + std::to_string(behaviour_.frequency_hz) + "\nRPRT 0\n";
  if (request == "+m") return "get_mode:\nMode: " + behaviour_.mode + "\nPassband: 2400\nRPRT 0\n";
  if (request.rfind("+F ", 0) == 0) {
    behaviour_.frequency_hz = std::strtoull(request.c_str() + 3, nullptr, 10);
    return "set_freq: " + request.substr(3) + "\nRPRT 0\n";
  }
  return "RPRT -1\n";
}

void FakeRigctld::serve() {
  int listener = -1, client = -1;
  std::string pending;
  int replies_here = 0;  // on the connection of the moment
  for (;;) {
    // poll() skips entries with a negative descriptor and clears their revents, so a closed
    // listener or client needs no case of its own.
    pollfd fds[3] = {{wake_[0], POLLIN, 0}, {listener, POLLIN, 0}, {client, POLLIN, 0}};
    ::poll(fds, 3, -1);
    if (fds[0].revents & POLLIN) {
      char order = 0;
      // A failed read of the pipe ends the thread just as 'q' does; only 'k' closes the sockets
      // and keeps the thread waiting for an 'r'.
      if (::read(wake_[0], &order, 1) != 1 || order == 'q' || order == 'k') {
        if (client >= 0) ::close(client);
        if (listener >= 0) ::close(listener);
        client = listener = -1;
        listening_ = false;
        if (order != 'k') return;
      } else if (order == 'r' && listener < 0) {
        listener = listen_on(port_);
        listening_ = true;
      }
      // The sockets may have changed, so the other results in fds are out of date: poll again.
      continue;
    }
    if (fds[1].revents & POLLIN) {
      const int taken = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) ::close(client);  // one client at a time: the newest
      client = taken;
      // Half a request from the old connection must not run into the first one of the new, and
      // close_after counts for each connection.
      pending.clear();
      replies_here = 0;
      ++connections_taken_;
    }
    if (client >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      char buffer[512];
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) {
        ::close(client);
        client = -1;
        continue;
      }
      pending.append(buffer, static_cast<size_t>(n));
      // TCP keeps no message bounds: "+f\n+m" answers +f now and holds "+m" until its newline
      // comes. The test of client stops the loop once close_after has closed the connection.
      for (size_t end; client >= 0 && (end = pending.find('\n')) != std::string::npos;) {
        const std::string request = pending.substr(0, end);
        pending.erase(0, end + 1);
        // The wait is taken outside the mutex, so frequency_hz() is not held up, but an order
        // through the pipe is served only after it.
        if (behaviour_.delay_ms > 0)
          std::this_thread::sleep_for(std::chrono::milliseconds(behaviour_.delay_ms));
        send_all(client, answer(request));
        ++replies_sent_;
        // The count starts at 1 here, so -1 never matches; with 2 the connection closes right
        // after its second reply.
        if (++replies_here == behaviour_.close_after) {
          ::close(client);
          client = -1;
        }
      }
    }
  }
}

RealRigctld::RealRigctld() {
  const char* path = std::getenv("PATH");
  bool installed = false;
  // Takes PATH apart at the colons: "/usr/bin:/bin" tries /usr/bin/rigctld, then /bin/rigctld.
  for (std::string dirs = path ? path : ""; !dirs.empty();) {
    const size_t colon = dirs.find(':');
    installed = installed || std::filesystem::exists(dirs.substr(0, colon) + "/rigctld");
    dirs = colon == std::string::npos ? "" : dirs.substr(colon + 1);
  }
  if (!installed) return;
  port_ = free_tcp_port();
  if (!restart()) port_ = 0;
}

RealRigctld::~RealRigctld() {
  kill();
}

void RealRigctld::kill() {
  // Needed because ::kill with -1 would signal every process it may reach; it also makes a second
  // call harmless.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool RealRigctld::restart() {
  kill();
  const std::string port = std::to_string(port_);
  // The child goes straight to exec or _exit, so it never runs the test's own exit handlers.
  pid_ = ::fork();
  if (pid_ == 0) {
    ::execlp("rigctld", "rigctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(),
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // It listens a moment after it starts: try for a few seconds at most.
  for (int attempt = 0; attempt < 250; ++attempt) {
    if (accepts_connections(port_)) return true;
    // The child has already ended, with 127 if exec failed, so waiting out the 250 tries of 20 ms
    // would be pointless.
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) break;
    ::poll(nullptr, 0, 20);
  }
  kill();
  return false;
}

}  // namespace harness
