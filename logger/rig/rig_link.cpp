// The link: the stream's happenings told to the client, the client's
// orders carried out on the stream.
#include "rig/rig_link.h"

#include <poll.h>

namespace kestrel {
namespace {

// Reads one readiness takes at most, so a flood cannot hold up the keyboard.
constexpr int kReadsPerWake = 4;

}  // namespace

void RigLink::start(int64_t now_ms) {
  carry_out(client_.start(now_ms), now_ms);
}

void RigLink::set_frequency(uint64_t hz, int64_t now_ms) {
  client_.set_frequency(hz);
  carry_out(client_.tick(now_ms), now_ms);
}

void RigLink::on_ready(short revents, int64_t now_ms) {
  const short any_sign = POLLIN | POLLOUT | POLLERR | POLLHUP;
  if (stream_.state() == con::StreamState::kConnecting && (revents & any_sign)) {
    stream_.on_writable();
    if (stream_.state() == con::StreamState::kConnected) {
      carry_out(client_.connected(now_ms), now_ms);
    }
  } else if (stream_.state() == con::StreamState::kConnected) {
    if (revents & POLLOUT) stream_.on_writable();
    if (revents & (POLLIN | POLLERR | POLLHUP)) {
      for (int i = 0; i < kReadsPerWake && stream_.state() == con::StreamState::kConnected; ++i) {
        const std::string bytes = stream_.read_waiting();
        if (bytes.empty()) break;
        carry_out(client_.received(bytes, now_ms), now_ms);
      }
    }
  }
  if (stream_.state() == con::StreamState::kEnded) carry_out(client_.lost(now_ms), now_ms);
  carry_out(client_.tick(now_ms), now_ms);
}

void RigLink::carry_out(const RigOrders& orders, int64_t now_ms) {
  if (orders.close) {
    // The client gives up on a stream still open when its answer is late.
    lost_reason_ =
        stream_.state() == con::StreamState::kEnded ? stream_.reason() : "no answer in time";
    stream_.close();
  }
  if (orders.connect) {
    stream_.connect(address_, port_);
    if (stream_.state() == con::StreamState::kEnded) return carry_out(client_.lost(now_ms), now_ms);
    if (stream_.state() == con::StreamState::kConnected)
      return carry_out(client_.connected(now_ms), now_ms);
  }
  if (!orders.send.empty() && !stream_.send(orders.send)) carry_out(client_.lost(now_ms), now_ms);
}

}  // namespace kestrel
