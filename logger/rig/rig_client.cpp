// The client's schedule: one request outstanding at most, a round of
// questions every poll_every_ms, and a pause that doubles at each loss
// until the rig answers again.
#include "rig/rig_client.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrel {

// Turns connection events and clock ticks into orders and does no input or output itself; the
// caller carries out each order and reports what came of it. From kConnecting a connection leads
// to kIdle, where send_next picks a request and ask waits for its reply in kAwaiting. A loss leads
// to kPausing, and tick connects again from there. The phase tells whether deadline_ms_ belongs to
// the connect, the reply or the pause.
RigOrders RigClient::start(int64_t now_ms) {
  state_ = RigState{};
  state_.since_ms = now_ms;
  pause_ms_ = timing_.first_pause_ms;
  phase_ = Phase::kConnecting;
  deadline_ms_ = now_ms + timing_.connect_within_ms;
  return RigOrders{.connect = true, .close = false, .send = {}};
}

RigOrders RigClient::connected(int64_t now_ms) {
  if (phase_ != Phase::kConnecting) return {};
  reader_.reset();
  phase_ = Phase::kIdle;
  next_round_ms_ = now_ms;
  return send_next(now_ms);
}

RigOrders RigClient::lost(int64_t now_ms) {
  // A loss reported again during the pause must not restart it or double the next one.
  if (phase_ == Phase::kStopped || phase_ == Phase::kPausing) return {};
  // Failed retries leave since_ms alone, so it keeps the time of the first loss.
  if (state_.hearing != RigHearing::kLost) {
    state_.hearing = RigHearing::kLost;
    state_.since_ms = now_ms;
  }
  reader_.reset();
  phase_ = Phase::kPausing;
  deadline_ms_ = now_ms + pause_ms_;
  // With the default timing, losses in a row pause 1, 2, 4, 8, 16 and then 30 seconds, as 32 is
  // over the limit.
  pause_ms_ = std::min(pause_ms_ * 2, timing_.longest_pause_ms);
  return RigOrders{.connect = false, .close = true, .send = {}};
}

void RigClient::hear(int64_t now_ms) {
  if (state_.hearing != RigHearing::kHeard) {
    state_.hearing = RigHearing::kHeard;
    state_.since_ms = now_ms;
  }
  // Reset by an awaited answer, not by a connection: a daemon that accepts but stays silent still
  // meets growing pauses.
  pause_ms_ = timing_.first_pause_ms;
}

RigOrders RigClient::received(std::string_view bytes, int64_t now_ms) {
  const std::vector<RigReply> replies = reader_.feed(bytes);
  for (const RigReply& reply : replies) {
    // A reply to no question of ours (one that came after its time) is ignored.
    if (phase_ != Phase::kAwaiting) break;
    if (reply.kind == RigReplyKind::kFrequency && awaiting_ == Request::kFrequency) {
      state_.frequency_hz = reply.frequency_hz;
      hear(now_ms);
      // What came with it was sent before the mode was asked: no answer to it.
      return ask(Request::kMode, "+m\n", now_ms);
    } else if (reply.kind == RigReplyKind::kMode && awaiting_ == Request::kMode) {
      state_.mode = reply.mode;
      hear(now_ms);
      phase_ = Phase::kIdle;
    } else if (reply.kind == RigReplyKind::kFrequencySet && awaiting_ == Request::kSetFrequency) {
      hear(now_ms);
      phase_ = Phase::kIdle;
    }
  }
  return phase_ == Phase::kIdle ? send_next(now_ms) : RigOrders{};
}

RigOrders RigClient::tick(int64_t now_ms) {
  switch (phase_) {
    case Phase::kPausing:
      if (now_ms < deadline_ms_) return {};
      phase_ = Phase::kConnecting;
      deadline_ms_ = now_ms + timing_.connect_within_ms;
      return RigOrders{.connect = true, .close = false, .send = {}};
    case Phase::kConnecting:
    case Phase::kAwaiting:
      return now_ms < deadline_ms_ ? RigOrders{} : lost(now_ms);
    case Phase::kIdle:
      return send_next(now_ms);
    case Phase::kStopped:
      break;
  }
  return {};
}

RigOrders RigClient::send_next(int64_t now_ms) {
  // Zero means no move is waiting. The value is cleared as it is sent, so a move lost with its
  // connection is not sent again.
  if (frequency_to_set_ != 0) {
    const uint64_t hz = std::exchange(frequency_to_set_, 0);
    return ask(Request::kSetFrequency, "+F " + std::to_string(hz) + "\n", now_ms);
  }
  if (now_ms < next_round_ms_) return {};
  // Counted from this question, so missed rounds are not made up for: asked at 1200, the next is
  // due at 1700.
  next_round_ms_ = now_ms + timing_.poll_every_ms;
  return ask(Request::kFrequency, "+f\n", now_ms);
}

RigOrders RigClient::ask(Request request, std::string text, int64_t now_ms) {
  phase_ = Phase::kAwaiting;
  awaiting_ = request;
  deadline_ms_ = now_ms + timing_.reply_within_ms;
  return RigOrders{.connect = false, .close = false, .send = std::move(text)};
}

int64_t RigClient::next_wake_ms() const {
  switch (phase_) {
    case Phase::kStopped:
      return std::numeric_limits<int64_t>::max();
    case Phase::kIdle:
      // A waiting move is due at once, and 0 stands for a time already past.
      return frequency_to_set_ != 0 ? 0 : next_round_ms_;
    default:
      return deadline_ms_;
  }
}

}  // namespace kestrel
