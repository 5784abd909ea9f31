// The logger's side of a radio's control daemon, as a state machine with
// time passed in: it is told what the connection did and when, and answers
// with what to do (connect, send, close) and when it next wants to be woken.
// It asks the rig's frequency and mode about twice a second, one request
// at a time, and connects again after a loss with a growing pause.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rig/rig_reply.h"

namespace kestrel {

struct RigTiming {
  int64_t poll_every_ms = 500;      // a round: frequency, then mode
  int64_t reply_within_ms = 2'000;  // a request not answered by then is a loss
  int64_t connect_within_ms = 3'000;
  int64_t first_pause_ms = 1'000;  // before connecting again; doubled at each loss
  int64_t longest_pause_ms = 30'000;
};

enum class RigHearing {
  kNotYet,  // no answer since the start
  kHeard,   // answering
  kLost,    // answered once, or was tried, and is gone now
};

// What the logger knows of the rig, for its status line and its QSOs.
struct RigState {
  RigHearing hearing = RigHearing::kNotYet;
  int64_t since_ms = 0;       // when the hearing last changed
  uint64_t frequency_hz = 0;  // the dial, as last read; 0 before the first read
  std::string mode;           // as last read; "" before the first read
};

// What the connection must do now.
struct RigOrders {
  bool connect = false;  // close any stream and connect again
  bool close = false;
  std::string send;  // the requests to send, "" for none
};

class RigClient {
 public:
  explicit RigClient(RigTiming timing = {}) : timing_(timing) {}

  // The connection's events, each at the time `now_ms`.
  RigOrders start(int64_t now_ms);
  RigOrders connected(int64_t now_ms);
  // A connect refused, the stream ended or a send failed.
  RigOrders lost(int64_t now_ms);
  RigOrders received(std::string_view bytes, int64_t now_ms);
  // Woken by the clock (at next_wake_ms() or at any other time).
  RigOrders tick(int64_t now_ms);

  // Moves the rig: sent when no other request is outstanding, before the
  // next question; a later move replaces one not yet sent.
  void set_frequency(uint64_t hz) { frequency_to_set_ = hz; }

  // When the client next has something to do (a request due, a reply
  // overdue, a pause over).
  int64_t next_wake_ms() const;
  const RigState& state() const { return state_; }
  // Replies dropped as not the protocol, over the whole run.
  int dropped_replies() const { return reader_.dropped(); }

 private:
  enum class Phase { kStopped, kPausing, kConnecting, kIdle, kAwaiting };
  enum class Request { kFrequency, kMode, kSetFrequency };

  RigOrders send_next(int64_t now_ms);
  RigOrders ask(Request request, std::string text, int64_t now_ms);
  void hear(int64_t now_ms);

  RigTiming timing_;
  RigState state_;
  RigReplyReader reader_;
  Phase phase_ = Phase::kStopped;
  Request awaiting_ = Request::kFrequency;
  int64_t deadline_ms_ = 0;    // of the pause, the connect or the reply
  int64_t next_round_ms_ = 0;  // when the next frequency question is due
  int64_t pause_ms_ = 0;       // the pause after the next loss
  uint64_t frequency_to_set_ = 0;
};

}  // namespace kestrel
