// The station net's client thread on libnats: connect, the station's
// stream found or made and checked, the replay and the following by an
// ordered consumer, the sending with message ids, the beacons, and the
// growing pause between tries. libnats' own threads only hand messages to
// the shared state under its lock and wake the logger's wait.
#include "net/station_client.h"

#include <nats/nats.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kestrel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWaitMs = 3000;  // a server's answer to one request
constexpr std::chrono::milliseconds kFirstPause{250};
// The pause doubles after each failed try: 250 ms, 500 ms and so on to 8 s, then stays at 15 s.
constexpr std::chrono::milliseconds kLongestPause{15000};
constexpr std::chrono::milliseconds kLookAgain{500};  // the connection's health, while idle
constexpr std::chrono::seconds kBeaconEvery{10};
// Thirty minutes in nanoseconds, 1.8 million million, hence the 64-bit product. Within it the
// server drops a second message with the same id, so a send whose answer was lost can be repeated.
constexpr int64_t kDuplicateWindowNs = 30LL * 60 * 1000 * 1000 * 1000;

std::string fault_text(natsStatus s) {
  const char* last = nats_GetLastError(nullptr);
  return std::string(natsStatus_GetText(s)) + (last && *last ? std::string(": ") + last : "");
}

bool refused_sign_in(natsStatus s) {
  if (s == NATS_CONNECTION_AUTH_FAILED) return true;
  const char* last = nats_GetLastError(nullptr);
  // The missing first letter lets the text match with either a capital or a small "a".
  return last && std::string(last).find("uthorization") != std::string::npos;
}

// One connection with its JetStream context, closed and freed as one.
struct Connection {
  natsOptions* options = nullptr;
  natsConnection* nc = nullptr;
  jsCtx* js = nullptr;
  natsSubscription* stream_sub = nullptr;
  natsSubscription* beacon_sub = nullptr;
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // The subscriptions go before the context and connection they run on, and the options last. Each
  // pointer is tested because a failed connect can leave some of them null.
  ~Connection() {
    if (stream_sub) natsSubscription_Destroy(stream_sub);
    if (beacon_sub) natsSubscription_Destroy(beacon_sub);
    if (js) jsCtx_Destroy(js);
    if (nc) {
      natsConnection_Close(nc);
      natsConnection_Destroy(nc);
    }
    if (options) natsOptions_Destroy(options);
  }
};

natsStatus connect(Connection& c, const NetSettings& settings) {
  std::vector<const char*> urls;
  for (const std::string& url : settings.urls) urls.push_back(url.c_str());
  natsStatus s = natsOptions_Create(&c.options);
  if (s == NATS_OK)
    s = natsOptions_SetServers(c.options, urls.data(), static_cast<int>(urls.size()));
  if (s == NATS_OK) s = natsOptions_SetTimeout(c.options, 2000);
  // libnats must not reconnect by itself: run_client opens a fresh Connection instead, which
  // checks the stream again and replays from next_sequence.
  if (s == NATS_OK) s = natsOptions_SetAllowReconnect(c.options, false);
  // Regular pings let a silently lost server show up in the connection's status even when nothing
  // is being sent.
  if (s == NATS_OK) s = natsOptions_SetPingInterval(c.options, 5000);
  if (s == NATS_OK && !settings.credentials.token.empty())
    s = natsOptions_SetToken(c.options, settings.credentials.token.c_str());
  if (s == NATS_OK && !settings.credentials.user.empty())
    s = natsOptions_SetUserInfo(c.options, settings.credentials.user.c_str(),
                                settings.credentials.password.c_str());
  if (s == NATS_OK) s = natsConnection_Connect(&c.nc, c.options);
  jsOptions js_options;
  jsOptions_Init(&js_options);
  js_options.Wait = kWaitMs;
  if (s == NATS_OK) s = natsConnection_JetStream(&c.js, c.nc, &js_options);
  return s;
}

// The station's stream, made when `make` and missing. Its last sequence,
// or a one-line refusal when it is another station's.
natsStatus find_stream(Connection& c, const NetSettings& settings, bool make,
                       uint64_t& last_sequence, std::string& refusal) {
  const std::string name = stream_name(settings.station);
  const std::string description = stream_description(settings.station);
  jsStreamInfo* info = nullptr;
  jsErrCode code = static_cast<jsErrCode>(0);
  natsStatus s = js_GetStreamInfo(&info, c.js, name.c_str(), nullptr, &code);
  if (s == NATS_NOT_FOUND && make) {
    const std::string subjects = qso_subjects(name);
    const char* subject_list[] = {subjects.c_str()};
    jsStreamConfig config;
    jsStreamConfig_Init(&config);
    config.Name = name.c_str();
    config.Description = description.c_str();
    config.Subjects = subject_list;
    config.SubjectsLen = 1;
    config.Storage = js_FileStorage;
    config.Replicas = std::clamp(settings.replicas, 1, 3);
    config.Duplicates = kDuplicateWindowNs;
    s = js_AddStream(&info, c.js, &config, nullptr, &code);
    // Another position may have made the stream between the lookup and this call; theirs is then
    // taken and checked like any other.
    if (s != NATS_OK && code == JSStreamNameExistErr)
      s = js_GetStreamInfo(&info, c.js, name.c_str(), nullptr, &code);
  } else if (s == NATS_NOT_FOUND) {
    refusal = "the servers hold no stream " + name + " for this station and contest";
    return s;
  }
  if (s != NATS_OK) return s;
  const char* held = info->Config ? info->Config->Description : nullptr;
  // A refusal from here comes with NATS_OK, so callers must look at `refusal` as well as the
  // status. The text is copied before the stream info that owns `held` is destroyed.
  if (!held || description != held)
    refusal = "the stream " + name + " is of another header or call: " + (held ? held : "none");
  last_sequence = info->State.LastSeq;
  jsStreamInfo_Destroy(info);
  return NATS_OK;
}

uint64_t stream_sequence_of(natsMsg* message) {
  jsMsgMetaData* meta = nullptr;
  // A message without JetStream data counts as sequence 0, which on_stream_message drops because
  // next_sequence starts at 1.
  if (natsMsg_GetMetaData(&meta, message) != NATS_OK) return 0;
  const uint64_t sequence = meta->Sequence.Stream;
  jsMsgMetaData_Destroy(meta);
  return sequence;
}

// A message's text; one too long to be a station message is kept empty,
// which reads as malformed.
std::string text_of(natsMsg* message) {
  const int length = natsMsg_GetDataLength(message);
  if (length < 0 || static_cast<size_t>(length) > kLargestStationMessage) return {};
  return std::string(natsMsg_GetData(message), static_cast<size_t>(length));
}

natsStatus subscribe_ordered(Connection& c, const std::string& stream, uint64_t from,
                             natsMsgHandler handler, void* closure, natsSubscription** sub) {
  jsSubOptions options;
  jsSubOptions_Init(&options);
  options.Stream = stream.c_str();
  options.Ordered = true;
  // From 1 or less, the default policy delivers the whole stream. Otherwise delivery starts at
  // `from`, so a reconnect does not fetch again what was already taken.
  if (from > 1) {
    options.Config.DeliverPolicy = js_DeliverByStartSequence;
    options.Config.OptStartSeq = from;
  }
  const std::string subjects = qso_subjects(stream);
  jsErrCode code = static_cast<jsErrCode>(0);
  // With a handler, libnats calls it from its own thread; without one, the caller fetches the
  // messages itself, as read_stream_once does.
  if (handler)
    return js_Subscribe(sub, c.js, subjects.c_str(), handler, closure, nullptr, &options, &code);
  return js_SubscribeSync(sub, c.js, subjects.c_str(), nullptr, &options, &code);
}

}  // namespace

// What the logger's thread, the client's thread and libnats' callbacks share. The settings, the
// stream name and the descriptor are set before the thread starts; the state below the mutex is
// read and changed under it. News flows to the logger through `news` and `wake`, QSOs flow out
// through `outbox` and `changed`.
struct StationClient::Shared {
  NetSettings settings;
  std::string stream;
  int wake_fd = -1;
  mutable std::mutex mutex;
  std::condition_variable changed;
  bool stop = false;
  NetStatus status;
  NetNews news;
  std::deque<StationMessage> outbox;
  bool planned = false;  // a plan was handed since this connect's replay
  // Goes up when the outbox is replaced, so that serve can tell whether the message it just sent
  // is still the one in front.
  uint64_t outbox_version = 0;
  StationMessage beacon;
  bool has_beacon = false;
  bool beacon_now = false;
  // Counts the connects that got as far as a replay; a callback left over from an earlier one is
  // known by its older number.
  uint64_t session = 0;
  uint64_t replay_end = 0;
  bool caught_up = false;
  // The next stream message wanted. It outlives a connection, so a new one goes on from there.
  uint64_t next_sequence = 1;
  std::thread thread;

  void wake() {
    const uint64_t one = 1;
    // Adds to the eventfd's counter, so many wakes before the logger reads leave it readable once.
    // The result is not needed: a counter too full to take more is readable already.
    [[maybe_unused]] ssize_t written = ::write(wake_fd, &one, sizeof one);
  }
  // Under the lock.
  void reach_end() {
    caught_up = true;
    news.caught_up = true;
    status.state = NetState::kOnline;
    wake();
  }
};

namespace {

using Shared = StationClient::Shared;

// What a subscription's callbacks need: the shared state kept alive until
// libnats says the subscription is done, and the connect it belongs to.
struct Listener {
  std::shared_ptr<Shared> shared;
  uint64_t session;
};

void on_complete(void* closure) {
  // Runs when libnats has finished with the subscription, so no later callback can use the
  // listener; its hold on the shared state ends here.
  delete static_cast<Listener*>(closure);
}

void on_stream_message(natsConnection*, natsSubscription*, natsMsg* message, void* closure) {
  Listener& listener = *static_cast<Listener*>(closure);
  Shared& shared = *listener.shared;
  const uint64_t sequence = stream_sequence_of(message);
  std::string text = text_of(message);
  natsMsg_Destroy(message);
  std::lock_guard lock(shared.mutex);
  // Drops messages of an earlier connect and those already taken. With next_sequence 41, a
  // repeated 40 is ignored and 41 is accepted.
  if (listener.session != shared.session || sequence < shared.next_sequence) return;
  shared.next_sequence = sequence + 1;
  shared.news.stream.push_back(std::move(text));
  // The replay is over at the last sequence the stream held at connect time. With replay_end 40,
  // message 40 brings the client online and later ones are plain news.
  if (!shared.caught_up && sequence >= shared.replay_end)
    shared.reach_end();
  else
    shared.wake();
}

void on_beacon(natsConnection*, natsSubscription*, natsMsg* message, void* closure) {
  Listener& listener = *static_cast<Listener*>(closure);
  std::string text = text_of(message);
  natsMsg_Destroy(message);
  Shared& shared = *listener.shared;
  std::lock_guard lock(shared.mutex);
  // Beacons are repeated, so when the logger has not fetched its news for long, further ones are
  // dropped rather than let the list grow.
  if (shared.news.beacons.size() < 1000) shared.news.beacons.push_back(std::move(text));
  shared.wake();
}

natsStatus listen(Connection& c, const std::shared_ptr<Shared>& shared, uint64_t from,
                  uint64_t session) {
  // Each subscription gets its own listener. Until on_complete is registered it belongs to this
  // function, which deletes it when subscribing fails; afterwards on_complete deletes it.
  auto* listener = new Listener{shared, session};
  natsStatus s =
      subscribe_ordered(c, shared->stream, from, on_stream_message, listener, &c.stream_sub);
  if (s != NATS_OK) {
    delete listener;
    return s;
  }
  natsSubscription_SetOnCompleteCB(c.stream_sub, on_complete, listener);
  const std::string own_beacons = here_subjects(shared->stream);
  listener = new Listener{shared, session};
  s = natsConnection_Subscribe(&c.beacon_sub, c.nc, own_beacons.c_str(), on_beacon, listener);
  if (s != NATS_OK) {
    delete listener;
    return s;
  }
  return natsSubscription_SetOnCompleteCB(c.beacon_sub, on_complete, listener);
}

// Connects and starts the replay; false when this try failed.
bool open(Connection& c, const std::shared_ptr<Shared>& shared) {
  Shared& sh = *shared;
  natsStatus s = connect(c, sh.settings);
  uint64_t last = 0;
  std::string refusal;
  if (s == NATS_OK) s = find_stream(c, sh.settings, true, last, refusal);
  std::unique_lock lock(sh.mutex);
  if (s == NATS_OK && refusal.empty()) {
    // All of this is set before listen, because callbacks can arrive as soon as the subscription
    // exists and compare themselves with the new session.
    ++sh.session;
    ++sh.status.connects;
    sh.planned = false;
    sh.caught_up = false;
    sh.replay_end = last;
    sh.status.state = NetState::kReplaying;
    const uint64_t from = sh.next_sequence;
    const uint64_t session = sh.session;
    // With nothing left to replay, no message would come to mark the end. If 41 is wanted next and
    // the stream ends at 40, the client is online at once; if it ends at 45, messages 41 to 45
    // come first.
    if (last < from) sh.reach_end();
    // listen waits for the server, and the callbacks it starts need the lock.
    lock.unlock();
    s = listen(c, shared, from, session);
    lock.lock();
    if (s == NATS_OK) return true;
  }
  // A refusal is final: run_client sees this state and ends its thread instead of trying again.
  if (!refusal.empty() || refused_sign_in(s)) {
    sh.status.state = NetState::kRefused;
    sh.status.refusal =
        refusal.empty() ? "the server refused the sign-in: " + fault_text(s) : refusal;
    sh.wake();
    return false;
  }
  sh.status.fault = fault_text(s);
  // A client that has not yet reached a replay stays in kConnecting; one that has is shown as
  // offline.
  if (sh.status.state != NetState::kConnecting) sh.status.state = NetState::kOffline;
  sh.wake();
  return false;
}

bool still_connected(const Connection& c) {
  return natsConnection_Status(c.nc) == NATS_CONN_STATUS_CONNECTED;
}

// Sends what waits and the beacons until the connection goes or the client stops.
void serve(Connection& c, Shared& sh) {
  Clock::time_point next_beacon = Clock::now();
  std::unique_lock lock(sh.mutex);
  while (!sh.stop) {
    const bool sending = sh.planned && !sh.outbox.empty();
    // The wait has no condition, since everything is tested again below. Half a second at most
    // passes before the connection is looked at, and with QSOs to send there is no wait at all.
    if (!sending) sh.changed.wait_for(lock, kLookAgain);
    if (sh.stop) break;
    // The lock is let go around every libnats call in this loop, so neither the logger nor the
    // callbacks wait on the network.
    lock.unlock();
    if (!still_connected(c)) break;
    lock.lock();
    // next_beacon starts at the present moment, so the first beacon goes out in the first pass
    // after one is set, and later ones every ten seconds or when asked for.
    if (sh.has_beacon && (sh.beacon_now || Clock::now() >= next_beacon)) {
      sh.beacon_now = false;
      const std::string subject = here_subject(sh.stream, sh.settings.position);
      const std::string text = encode_message(sh.beacon);
      lock.unlock();
      natsConnection_Publish(c.nc, subject.c_str(), text.data(), static_cast<int>(text.size()));
      lock.lock();
      next_beacon = Clock::now() + kBeaconEvery;
    }
    if (!sh.planned || sh.outbox.empty()) continue;
    // A copy, because send may replace the outbox while the message is on its way.
    const StationMessage message = sh.outbox.front();
    const uint64_t version = sh.outbox_version;
    lock.unlock();
    const std::string subject = qso_subject(sh.stream, message.position);
    const std::string text = encode_message(message);
    const std::string id = message_id(message);
    jsPubOptions options;
    jsPubOptions_Init(&options);
    // The id makes a repeat harmless: a message stored but not acknowledged is sent again and the
    // server keeps one.
    options.MsgId = id.c_str();
    jsPubAck* ack = nullptr;
    jsErrCode code = static_cast<jsErrCode>(0);
    const natsStatus s = js_Publish(&ack, c.js, subject.c_str(), text.data(),
                                    static_cast<int>(text.size()), &options, &code);
    if (ack) jsPubAck_Destroy(ack);
    lock.lock();
    if (s == NATS_OK) {
      ++sh.status.sent;
      // Removed only after the server's answer, and only from the same outbox. If send replaced it
      // meanwhile, say from version 3 to 4, the front is a different message and must stay.
      if (version == sh.outbox_version && !sh.outbox.empty()) sh.outbox.pop_front();
    } else {
      sh.status.fault = fault_text(s);
      // The message keeps its place in front and is tried again after a short wait.
      sh.changed.wait_for(lock, kLookAgain);
    }
  }
}

void run_client(const std::shared_ptr<Shared>& shared) {
  Shared& sh = *shared;
  std::chrono::milliseconds pause = kFirstPause;
  while (true) {
    {
      // The inner block closes this connection before the pause, so two are not open at once.
      Connection c;
      if (open(c, shared)) {
        pause = kFirstPause;
        serve(c, sh);
      }
    }
    std::unique_lock lock(sh.mutex);
    if (sh.stop || sh.status.state == NetState::kRefused) return;
    if (sh.status.state != NetState::kConnecting) sh.status.state = NetState::kOffline;
    // What waits in the outbox is held back until the next replay has ended and a new plan has
    // been handed over.
    sh.planned = false;
    sh.wake();
    // The condition lets only a stop cut the pause short; a send or a beacon also signals
    // `changed` but must not hurry the next try.
    sh.changed.wait_for(lock, pause, [&] { return sh.stop; });
    if (sh.stop) return;
    pause = std::min(pause * 2, kLongestPause);
  }
}

}  // namespace

std::vector<std::string> net_urls(const std::string& list) {
  std::vector<std::string> urls;
  size_t start = 0;
  // The test includes the end of the text, so an empty list or a trailing comma yields an empty
  // item, which fails the check below.
  while (start <= list.size()) {
    const size_t end = std::min(list.find(',', start), list.size());
    const std::string url = list.substr(start, end - start);
    const size_t scheme = url.find("://");
    const std::string kind = url.substr(0, scheme == std::string::npos ? 0 : scheme);
    const std::string rest = scheme == std::string::npos ? "" : url.substr(scheme + 3);
    const size_t colon = rest.rfind(':');
    const bool has_port = colon != std::string::npos && colon > 0 && colon + 1 < rest.size() &&
                          rest.find_first_not_of("0123456789", colon + 1) == std::string::npos &&
                          rest.size() - colon <= 6;
    // One bad item refuses the whole list. An "@" is refused too, so a sign-in cannot be given
    // inside a URL.
    if ((kind != "nats" && kind != "tls") || !has_port || rest.find_first_of("/@ ") != rest.npos)
      return {};
    urls.push_back(url);
    start = end + 1;
  }
  return urls;
}

StationClient::StationClient(NetSettings settings) : shared_(std::make_shared<Shared>()) {
  shared_->settings = std::move(settings);
  shared_->stream = stream_name(shared_->settings.station);
  // Non-blocking, so that take_news can read it when nothing has been signalled.
  shared_->wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Started last, when all that the thread reads without the lock is in place. The thread holds
  // its own share of the state.
  shared_->thread = std::thread(run_client, shared_);
}

StationClient::~StationClient() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
  }
  shared_->changed.notify_all();
  // Joined with the lock free, because the client's thread needs it to see `stop`.
  shared_->thread.join();
  // The subscriptions' callbacks may still hold the shared state; the
  // descriptor closes with the client.
  std::lock_guard lock(shared_->mutex);
  ::close(shared_->wake_fd);
  // A late callback then writes to -1, which fails without effect, and not to a descriptor number
  // that has been given out again.
  shared_->wake_fd = -1;
}

int StationClient::wake_descriptor() const {
  return shared_->wake_fd;
}

NetNews StationClient::take_news() {
  std::lock_guard lock(shared_->mutex);
  uint64_t count = 0;
  // The counter is reset and the news taken under one lock, so nothing is lost between them:
  // whatever arrives later signals again.
  [[maybe_unused]] ssize_t got = ::read(shared_->wake_fd, &count, sizeof count);
  NetNews news;
  std::swap(news, shared_->news);
  return news;
}

NetStatus StationClient::status() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->status;
}

void StationClient::send(const std::vector<StationMessage>& messages, bool replace) {
  {
    std::lock_guard lock(shared_->mutex);
    if (replace) {
      shared_->outbox.clear();
      ++shared_->outbox_version;
      // A plan counts only when the replay had ended as it was handed over. One made earlier fills
      // the outbox but leaves the sending off until the next replacement.
      shared_->planned = shared_->caught_up;
    }
    shared_->outbox.insert(shared_->outbox.end(), messages.begin(), messages.end());
  }
  shared_->changed.notify_all();
}

void StationClient::set_beacon(const StationMessage& beacon, bool send_now) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->beacon = beacon;
    shared_->has_beacon = true;
    // A request still waiting is kept when a later call does not ask for haste.
    shared_->beacon_now = shared_->beacon_now || send_now;
  }
  if (send_now) shared_->changed.notify_all();
}

namespace {

natsStatus read_stream_once(const NetSettings& settings, std::vector<std::string>& messages,
                            std::string& error) {
  Connection c;
  uint64_t last = 0;
  natsStatus s = connect(c, settings);
  if (s == NATS_OK) s = find_stream(c, settings, false, last, error);
  if (!error.empty()) return s;
  // An empty stream needs no subscription; the loop below is skipped and the result is an empty
  // list without an error.
  if (s == NATS_OK && last > 0)
    s = subscribe_ordered(c, stream_name(settings.station), 1, nullptr, nullptr, &c.stream_sub);
  uint64_t sequence = 0;
  // Reads up to the last sequence seen when the stream was looked up, so QSOs logged meanwhile do
  // not keep it going.
  while (s == NATS_OK && sequence < last) {
    natsMsg* message = nullptr;
    s = natsSubscription_NextMsg(&message, c.stream_sub, kWaitMs);
    if (s != NATS_OK) break;
    sequence = std::max(sequence, stream_sequence_of(message));
    messages.push_back(text_of(message));
    natsMsg_Destroy(message);
  }
  if (s != NATS_OK) error = "the station net: " + fault_text(s);
  return s;
}

}  // namespace

bool read_station_stream(const NetSettings& settings, std::vector<std::string>& messages,
                         std::string& error) {
  // A server that cannot be reached is tried a few times. A cluster choosing
  // new leaders after losing a server answers nothing for a while (on a busy
  // machine 20 s and more): a timeout is tried again, from the start, until
  // the cluster has had that long.
  constexpr int kTries = 4;
  constexpr std::chrono::seconds kElection{45};
  const Clock::time_point start = Clock::now();
  std::chrono::milliseconds pause = kFirstPause;
  for (int attempt = 1;; ++attempt) {
    // Each try reads from the start, so a partial result of the last one must go, or its messages
    // would appear twice.
    messages.clear();
    error.clear();
    const natsStatus s = read_stream_once(settings, messages, error);
    if (s == NATS_OK && error.empty()) return true;
    // Only faults with the prefix read_stream_once writes are tried again; a refusal by
    // find_stream would come out the same every time. The two texts must stay alike.
    if (s == NATS_OK || error.rfind("the station net: ", 0) != 0) return false;
    const bool electing = s == NATS_TIMEOUT && Clock::now() - start < kElection;
    // Other faults end at the fourth try, but timeouts may go on past it until 45 s have gone by.
    if (attempt >= kTries && !electing) return false;
    // Doubled before the sleep, so the waits are 500 ms, 1 s, 2 s and from then on 4 s.
    pause = std::min(pause * 2, std::chrono::milliseconds(4000));
    std::this_thread::sleep_for(pause);
  }
}

}  // namespace kestrel
