// Starts and stops nats-server processes for the station net's tests.
#include "harness/nats_servers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace harness {
namespace {

// Makes one connection attempt and closes the socket whatever the result, so it can be polled
// again and again.
bool port_answers(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return ok;
}

}  // namespace

// Binding with port 0 makes the kernel pick an unused port, which getsockname then reads back. The
// port is released before the return, so another process may take it first; start() tries again
// for that reason.
int free_loopback_port() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

std::string sample_authorization() {
  std::ifstream file(std::string(KESTREL_SOURCE_DIR) + "/config/station-net.conf");
  const std::string sample((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  // Keeps everything from the authorization block to the end of the file. When the block is not
  // found, substr throws std::out_of_range.
  std::string users = sample.substr(sample.find("authorization {"));
  // 10 is the length of "CHANGE-ME-". The search goes on from the replaced spot, since "pw-"
  // cannot match again: "CHANGE-ME-6M" becomes "pw-6M".
  for (size_t at = users.find("CHANGE-ME-"); at != std::string::npos;
       at = users.find("CHANGE-ME-", at))
    users.replace(at, 10, "pw-");
  return users;
}

NatsServer::NatsServer(const std::string& extra, const std::string& name, int port)
    : dir_(std::make_unique<TempDir>()),
      name_(name),
      extra_(extra),
      port_(port ? port : free_loopback_port()),
      port_chosen_here_(port == 0) {
  start();
}

// The process is killed and reaped before the members go, so nothing is still writing to the
// storage folder when dir_ removes it.
NatsServer::~NatsServer() {
  kill_hard();
}

void NatsServer::start() {
  if (pid_ > 0) return;
  constexpr int kTries = 5;
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    launch();
    if (came_up()) return;
    // After a timeout the process still runs and must be gone before another uses the same
    // storage. If came_up() already reaped it, pid_ is -1 and this does nothing.
    kill_hard();
    // A port given by the caller may already be known to others, so it is not swapped for another.
    if (!port_chosen_here_) break;
    port_ = free_loopback_port();
  }
  ADD_FAILURE() << "nats-server " << name_ << " did not come up on port " << port_ << ":\n"
                << dir_->read("server.log");
}

void NatsServer::launch() {
  const std::string config = dir_->path() + "/server.conf";
  // Written anew at each launch so that a changed port_ takes effect. The store folder stays the
  // same, which is how data outlives a restart.
  TempDir::write_at(config,
                    "server_name: " + name_ + "\nlisten: 127.0.0.1:" + std::to_string(port_) +
                        "\njetstream {\n  store_dir: \"" + dir_->path() + "/store\"\n}\n" + extra_);
  const std::string log = dir_->path() + "/server.log";
  struct stat seen {};
  // Launches append to one log, so the ready line of an earlier run is still in it. If that run
  // left 3000 bytes, came_up() searches from 3000 on.
  log_seen_ = stat(log.c_str(), &seen) == 0 ? static_cast<size_t>(seen.st_size) : 0;
  pid_ = fork();
  if (pid_ == 0) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(out, 1);
    dup2(out, 2);
    execlp("nats-server", "nats-server", "-c", config.c_str(), static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
}

bool NatsServer::came_up() {
  // A clustered server says it is ready once its own listeners are bound,
  // before it has found the others.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // With WNOHANG this is 0 while the server lives. A match means it has ended and been reaped,
    // so pid_ must be dropped before a later kill() could hit a reused number.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    const std::string log = dir_->read("server.log");
    if (log.size() > log_seen_ && log.find("Server is ready", log_seen_) != std::string::npos &&
        port_answers(port_))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// SIGKILL gives the server no chance to finish its writes. Waiting for its end means a following
// start() finds the port and storage let go.
void NatsServer::kill_hard() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void NatsServer::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

NatsCluster::NatsCluster(const std::string& users) {
  // All ports are picked before the first server starts, because each configuration names the
  // routes of the other two: n1 lists routes[1] and routes[2].
  const int ports[3] = {free_loopback_port(), free_loopback_port(), free_loopback_port()};
  const int routes[3] = {free_loopback_port(), free_loopback_port(), free_loopback_port()};
  for (int i = 0; i < 3; ++i) {
    std::string cluster =
        "cluster {\n  name: kestrel\n  listen: 127.0.0.1:" + std::to_string(routes[i]) +
        "\n  routes: [";
    for (int j = 0; j < 3; ++j) {
      if (j != i) cluster += "\n    nats-route://127.0.0.1:" + std::to_string(routes[j]);
    }
    cluster += "\n  ]\n}\n";
    servers.push_back(
        std::make_unique<NatsServer>(cluster + users, "n" + std::to_string(i + 1), ports[i]));
  }
}

std::string NatsCluster::urls() const {
  std::string list;
  for (const auto& s : servers) list += (list.empty() ? "" : ",") + s->url();
  return list;
}

std::string write_credentials(const TempDir& dir, const std::string& user,
                              const std::string& password) {
  const std::string file = dir.path() + "/" + user + ".creds";
  TempDir::write_at(file, "# test credentials\nuser " + user + "\npassword " + password + "\n");
  chmod(file.c_str(), 0600);
  return file;
}

}  // namespace harness
