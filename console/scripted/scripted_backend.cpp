// The scripted backend for tests.
#include "scripted/scripted_backend.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace con {
namespace {

// Plays a prepared list of steps to the program, on a clock that moves only with waits, sleeps and
// tones. Script's methods append the steps; read_key works through them and returns a key, or an
// empty string when a datagram, a ready descriptor or passing time ends the wait. Tones, printed
// text and sent datagrams are collected as they come. Once the steps run out, read_key throws
// ScriptEnded.
constexpr double kTickSeconds = 1.0 / 18.2;
// A program that polls this often without the script moving is stuck.
constexpr long kStuckPolls = 10'000'000;

}  // namespace

Script& Script::type(std::string_view text) {
  for (char ch : text) key(std::string(1, ch));
  return *this;
}

Script& Script::key(std::string key) {
  steps_.push_back({ScriptStep::Kind::kKey, std::move(key), {}, 0, {}});
  return *this;
}

Script& Script::datagram(std::string bytes, DatagramSender from) {
  steps_.push_back({ScriptStep::Kind::kDatagram, std::move(bytes), std::move(from), 0, {}});
  return *this;
}

Script& Script::ready(int fd, short events) {
  steps_.push_back({ScriptStep::Kind::kReady, "", {}, 0, {}});
  steps_.back().ready = {fd, events};
  return *this;
}

Script& Script::idle(double seconds) {
  steps_.push_back({ScriptStep::Kind::kIdle, "", {}, seconds, {}});
  return *this;
}

Script& Script::until(double epoch_seconds) {
  steps_.push_back({ScriptStep::Kind::kUntil, "", {}, epoch_seconds, {}});
  return *this;
}

Script& Script::until_time(int hour, int minute, int second) {
  // A time of day is stored as a negative number, which read_key tells apart from epoch seconds.
  // The extra 1 keeps midnight below zero: 00:00:00 is -1 and 12:00:00 is -43201.
  steps_.push_back(
      {ScriptStep::Kind::kUntil, "", {}, -(hour * 3600.0 + minute * 60.0 + second) - 1, {}});
  return *this;
}

Script& Script::meanwhile(std::function<void()> action) {
  steps_.push_back({ScriptStep::Kind::kMeanwhile, "", {}, 0, std::move(action)});
  return *this;
}

double utc_epoch(int year, int month, int day, int hour, int minute, double second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = 0;
  // The seconds are added after the conversion because tm_sec is whole and would lose their
  // fraction.
  return static_cast<double>(timegm(&t)) + second;
}

ScriptedBackend::ScriptedBackend(Script script, double clock_start)
    : steps_(script.steps()), clock_(clock_start) {}

void ScriptedBackend::present(const Screen&) {
  ++presents_;
}

std::string ScriptedBackend::read_key(double max_wait) {
  // Even a wait of 0 moves the clock by a millisecond, so a polling program still gets through
  // timed steps.
  const double wait = std::max(max_wait, 0.001);
  while (next_ < steps_.size()) {
    ScriptStep& step = steps_[next_];
    if (step.kind == ScriptStep::Kind::kKey) {
      ++next_;
      empty_polls_ = 0;
      return step.key;
    }
    if (step.kind == ScriptStep::Kind::kMeanwhile) {
      // Moved on before the action runs, so that an action which reads a key itself goes on with
      // the following step.
      ++next_;
      step.action();
      continue;
    }
    if (step.kind == ScriptStep::Kind::kDatagram) {
      ++next_;
      empty_polls_ = 0;
      // With nobody listening the datagram is lost, and the same wait goes on to the next step.
      if (listening_on_.empty()) continue;
      received_.push_back({step.key, step.from});
      return "";  // the wait ends as it does on a real socket
    }
    if (step.kind == ScriptStep::Kind::kReady) {
      ++next_;
      empty_polls_ = 0;
      // Only events both watched for and scripted count; for an unwatched descriptor this is 0 and
      // the step is passed over.
      const short events = peers_.events_of(step.ready.fd) & step.ready.events;
      if (events == 0) continue;
      peers_.found_ready(step.ready.fd, events);
      return "";
    }
    if (step.kind == ScriptStep::Kind::kUntil && step.seconds < 0) {
      // A time of day: the first such moment at or after the clock now.
      double day_start = clock_ - static_cast<double>(static_cast<long long>(clock_) % 86400);
      // With the clock at 90000 the day began at 86400, so 00:30 is 88200. That is already past,
      // and the target becomes 174600.
      double target = day_start + (-step.seconds - 1);
      if (target < clock_) target += 86400;  // already past today: tomorrow's
      // Stored in the step, so that later waits aim at the same moment.
      step.seconds = target;
    }
    // A negative idle_left_ means the idle step has not begun. An idle of 2.5 read with waits of 1
    // leaves 1.5, 0.5 and 0, and the fourth call passes on to the next step.
    double left = step.kind == ScriptStep::Kind::kIdle
                      ? (idle_left_ < 0 ? step.seconds : idle_left_)
                      : step.seconds - clock_;
    if (left <= 0) {
      ++next_;
      idle_left_ = -1;
      continue;
    }
    double step_by = std::min(wait, left);
    clock_ += step_by;
    if (step.kind == ScriptStep::Kind::kIdle) idle_left_ = left - step_by;
    if (++empty_polls_ > kStuckPolls) throw std::runtime_error("program polls without waiting");
    return "";
  }
  throw ScriptEnded{};
}

void ScriptedBackend::sleep(double seconds) {
  clock_ += std::max(seconds, 0.0);
}

void ScriptedBackend::tone(int hz, int ticks) {
  tones_.push_back({hz, ticks});
  // A tone takes its whole length on the clock: 91 ticks are 5 seconds. A short beep takes none.
  clock_ += ticks * kTickSeconds;
}

void ScriptedBackend::short_beep() {
  tones_.push_back({0, 0});
}

void ScriptedBackend::printer_write(std::string_view bytes) {
  printed_.append(bytes);
}

std::string ScriptedBackend::listen_datagrams(const std::string& address, int port,
                                              const std::string& interface) {
  // Failed tries count too, and leave the address listened on as it was.
  ++listen_tries_;
  if (listen_failure_.empty()) {
    listening_on_ = address + ":" + std::to_string(port);
    joined_on_ = interface;
  }
  return listen_failure_;
}

void ScriptedBackend::send_datagram(const DatagramSender& to, std::string_view bytes) {
  sent_.push_back({std::string(bytes), to});
}

bool ScriptedBackend::watch(int fd, short events) {
  peers_.watch(fd, events);
  return true;
}

void ScriptedBackend::unwatch(int fd) {
  peers_.unwatch(fd);
}

std::vector<ReadyPeer> ScriptedBackend::take_ready() {
  return peers_.take_ready();
}

void ScriptedBackend::stop_listening() {
  listening_on_.clear();
  // Datagrams received but not yet taken are dropped along with the address.
  received_.clear();
}

std::vector<Datagram> ScriptedBackend::take_datagrams() {
  std::vector<Datagram> taken;
  taken.swap(received_);
  return taken;
}

}  // namespace con
