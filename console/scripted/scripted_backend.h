// The scripted backend: a whole program run in a test. Keys come from a
// script, the clock is fake and moves only when the program waits, tones
// and printer bytes are recorded. When the script runs out the run stops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console.h"
#include "peer_watch.h"

namespace con {

// Thrown when the program asks for a key after the script has run out.
struct ScriptEnded {};

// Where a script's datagrams come from unless it says otherwise: a
// WSJT-X on this machine.
inline const DatagramSender kScriptedSender{"127.0.0.1", 50237};

struct ScriptStep {
  enum class Kind { kKey, kIdle, kUntil, kMeanwhile, kDatagram, kReady } kind = Kind::kKey;
  std::string key;               // kKey; kDatagram: its bytes
  DatagramSender from;           // kDatagram
  double seconds = 0;            // kIdle: how long; kUntil: clock time (epoch seconds)
  std::function<void()> action;  // kMeanwhile
  ReadyPeer ready{};             // kReady
};

// A key script: type("q1aw").enter().idle(3).key(kF1)...
class Script {
 public:
  Script& type(std::string_view text);  // one key a character
  Script& enter() { return key("\r"); }
  Script& line(std::string_view text) { return type(text).enter(); }
  Script& backspace() { return key("\b"); }
  Script& key(std::string key);                          // one key as poll_key returns it
  Script& idle(double seconds);                          // no key for this long
  Script& until(double epoch_seconds);                   // no key until the clock reads this
  Script& until_time(int hour, int minute, int second);  // the next such time of day
  // Something done outside the program before the next key is read, as an
  // operator freeing disk space in another window.
  Script& meanwhile(std::function<void()> action);
  // A datagram arriving now (dropped when the program does not listen).
  Script& datagram(std::string bytes, DatagramSender from = kScriptedSender);
  // A watched descriptor found ready now, as poll would report it (dropped
  // when the program does not watch it for any of these events). What it
  // holds, the test provides (a pipe it wrote to in a meanwhile step).
  Script& ready(int fd, short events);
  const std::vector<ScriptStep>& steps() const { return steps_; }

 private:
  std::vector<ScriptStep> steps_;
};

struct ToneRecord {
  int hz;
  int ticks;  // 0 for the short beep
  bool operator==(const ToneRecord&) const = default;
};

// Epoch seconds of a UTC date and time, for setting the fake clock.
double utc_epoch(int year, int month, int day, int hour, int minute, double second);

class ScriptedBackend : public Backend {
 public:
  ScriptedBackend(Script script, double clock_start);

  void present(const Screen& screen) override;
  std::string read_key(double max_wait) override;
  void sleep(double seconds) override;
  double now() override { return clock_; }
  void tone(int hz, int ticks) override;
  void short_beep() override;
  void printer_write(std::string_view bytes) override;
  std::string listen_datagrams(const std::string& address, int port,
                               const std::string& interface) override;
  std::vector<Datagram> take_datagrams() override;
  void send_datagram(const DatagramSender& to, std::string_view bytes) override;
  bool watch(int fd, short events) override;
  void unwatch(int fd) override;
  std::vector<ReadyPeer> take_ready() override;
  void stop_listening() override;
  unsigned long long datagrams_dropped() override { return dropped_; }
  // What datagrams_dropped answers from now on.
  void set_datagrams_dropped(unsigned long long count) { dropped_ = count; }

  // What listen_datagrams answers: "" (listening) or the reason it cannot;
  // a test may free the port later with "".
  void set_listen_failure(std::string reason) { listen_failure_ = std::move(reason); }
  int listen_tries() const { return listen_tries_; }
  // "127.0.0.1:2237" once the program listens there, else "".
  const std::string& listening_on() const { return listening_on_; }
  // The interface a multicast group would be joined on.
  const std::string& joined_on() const { return joined_on_; }
  const std::vector<ToneRecord>& tones() const { return tones_; }
  // What the program sent, in order, each with where it went.
  const std::vector<Datagram>& sent() const { return sent_; }
  const std::string& printed() const { return printed_; }
  int presents() const { return presents_; }
  bool script_done() const { return next_ >= steps_.size(); }

 private:
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  double clock_;
  double idle_left_ = -1;  // time left of the idle step in progress
  long empty_polls_ = 0;
  std::vector<ToneRecord> tones_;
  std::string printed_;
  int presents_ = 0;
  std::string listen_failure_;
  std::string listening_on_;
  std::string joined_on_;
  int listen_tries_ = 0;
  unsigned long long dropped_ = 0;
  std::vector<Datagram> received_;
  std::vector<Datagram> sent_;
  PeerWatch peers_;
};

}  // namespace con
