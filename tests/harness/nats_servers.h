// Real nats-servers for the station net's tests: each on free loopback
// ports with its own temporary storage folder, stopped with the test. One
// server alone, or three clustered with JetStream replicated.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/program_run.h"

namespace harness {

// A free TCP port on 127.0.0.1 (free when asked; the server takes it next).
int free_loopback_port();

// The users of the sample configuration in the repository (positions 6M,
// 2M and 432, each allowed to publish on its own subject only, and
// "export" that only reads), each placeholder password "CHANGE-ME-X"
// made "pw-X".
std::string sample_authorization();

class NatsServer {
 public:
  // `extra` goes into the server's configuration as it is (users, cluster).
  explicit NatsServer(const std::string& extra = "", const std::string& name = "n1", int port = 0);
  ~NatsServer();
  NatsServer(const NatsServer&) = delete;
  NatsServer& operator=(const NatsServer&) = delete;
  std::string url() const { return "nats://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  // Also again after a kill, from the same storage and on the same port. A
  // server that does not come up fails the test; one on a port chosen here
  // that another program took first is started again on another.
  void start();
  void kill_hard();  // kill -9
  void stop();       // an orderly stop
  bool running() const { return pid_ > 0; }

 private:
  void launch();
  // True once the server says it is ready; false when it ended first or
  // did not say so in time.
  bool came_up();

  std::unique_ptr<TempDir> dir_;
  std::string name_;
  std::string extra_;
  int port_;
  bool port_chosen_here_;
  pid_t pid_ = -1;
  size_t log_seen_ = 0;  // the server log's length at the latest launch
};

// Three servers in one cluster, each with its own storage.
struct NatsCluster {
  std::vector<std::unique_ptr<NatsServer>> servers;
  explicit NatsCluster(const std::string& users = "");
  std::string urls() const;  // comma-separated
};

// The credentials file a position reads: the owner's alone.
std::string write_credentials(const TempDir& dir, const std::string& user,
                              const std::string& password);

}  // namespace harness
