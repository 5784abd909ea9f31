// The position's side of the station net: news in, plan out.
#include "net/station_net.h"

#include <algorithm>

namespace kestrel {
namespace {

// Keeps the station model in step with the stream and sends back what the stream lacks of this
// position's log. Texts go through decode_message and take_message into net.model; once the client
// reports caught_up, send_plan compares model and log and notes the generation it sent in. Until
// that first plan plan_generation is 0, and send_saved_qso and send_log_again send no records. The
// moments map, keyed by band, grid_time and call, gives a QSO its date, time and mode again
// whenever a message is built for it.
std::string moment_key(const QsoRecord& qso) {
  return qso.band + '\t' + qso.grid_time + '\t' + qso.call;
}

// `record` indexes own_log.records unchecked, so callers pass only records the log holds. A QSO
// without a saved moment goes out with date, time and mode as a new StationMessage has them.
StationMessage qso_message(const StationNet& net, const LogTables& own_log, int generation,
                           int record) {
  StationMessage m;
  m.position = net.model.own_position;
  m.generation = generation;
  m.record = record;
  m.qso = own_log.records[record];
  const auto moment = net.moments.find(moment_key(m.qso));
  if (moment != net.moments.end()) {
    m.date = moment->second.date;
    m.time = moment->second.time;
    m.mode = moment->second.mode;
  }
  return m;
}

// After a log change the new generation is above every one this position
// has used, even one whose messages are still on their way back.
void send_plan(StationNet& net, const LogTables& own_log, bool log_changed) {
  // After a log change every record goes in a new generation: nothing to compare.
  SendingPlan plan = log_changed ? SendingPlan{} : sending_plan(net.model, own_log);
  if (log_changed) {
    const auto own = net.model.positions.find(net.model.own_position);
    const int held = own == net.model.positions.end() ? 0 : own->second.generation;
    // Example: the model holds generation 3 and 4 was sent but has not come back. max(3, 4) + 1
    // gives 5, where the model alone would give 4 a second time.
    plan.generation = std::max(held, net.plan_generation) + 1;
    plan.new_generation = true;
    plan.records.clear();
    // next_record is one past the last QSO, while kLastRecord may itself be sent. An empty log
    // leaves no records, and the generation message then goes alone with a count of 0.
    for (int r = kFirstQsoRecord; r < own_log.next_record && r <= kLastRecord; ++r)
      plan.records.push_back(r);
  }
  std::vector<StationMessage> messages;
  if (plan.new_generation) {
    StationMessage start;
    start.kind = StationMessageKind::kGeneration;
    start.position = net.model.own_position;
    start.generation = plan.generation;
    // In a kGeneration message the record field carries how many QSOs the plan holds, not a record
    // number.
    start.record = static_cast<int>(plan.records.size());
    messages.push_back(start);
  }
  for (int record : plan.records)
    messages.push_back(qso_message(net, own_log, plan.generation, record));
  // Later saved QSOs are sent under this number, so it must be the generation of the plan just
  // built.
  net.plan_generation = plan.generation;
  net.client->send(messages, true);
}

// This position's beacon: its band in use and what it still has to send.
void update_beacon(StationNet& net, const LogTables& own_log, bool send_now = false) {
  StationMessage here;
  here.kind = StationMessageKind::kHere;
  here.position = net.model.own_position;
  const int last = last_qso_record(own_log);
  // The band told last wins over the last QSO's; with neither, the beacon's band is left unset.
  if (!net.band_in_use.empty()) {
    here.qso.band = net.band_in_use;
  } else if (last >= kFirstQsoRecord) {
    here.qso.band = own_log.records[last].band;
  }
  here.to_send = qsos_to_send(net, own_log);
  net.client->set_beacon(here, send_now);
}

}  // namespace

std::unique_ptr<StationNet> join_station_net(NetSettings settings) {
  auto net = std::make_unique<StationNet>();
  // The position is copied first because the next line moves the settings away.
  net->model.own_position = settings.position;
  net->client = std::make_unique<StationClient>(std::move(settings));
  return net;
}

void tell_band_in_use(StationNet& net, const LogTables& own_log, const std::string& band) {
  // A band told again unchanged sends no extra beacon.
  if (band == net.band_in_use) return;
  net.band_in_use = band;
  update_beacon(net, own_log, true);
}

bool take_station_news(StationNet& net, const LogTables& own_log, double now) {
  const NetNews news = net.client->take_news();
  // Taken before any message is read, so that the comparisons below cover this whole batch.
  const int changes = net.model.changes;
  for (const std::string& text : news.stream) {
    const std::optional<StationMessage> m = decode_message(text);
    if (!m) {
      // Only stream texts are counted as malformed here; an unreadable beacon is dropped without a
      // count.
      ++net.model.malformed;
      continue;
    }
    // This position's own messages go in too: that is how a sent QSO stops counting as still to
    // send.
    take_message(net.model, *m, now);
    // try_emplace keeps a moment already held, so one saved in this run is not overwritten when
    // its QSO comes back from the stream. A time without date or mode is not kept.
    if (m->position == net.model.own_position && m->kind == StationMessageKind::kQso &&
        (!m->date.empty() || !m->mode.empty()))
      net.moments.try_emplace(moment_key(m->qso), StationNet::Saved{m->date, m->time, m->mode});
  }
  for (const std::string& text : news.beacons) {
    const std::optional<StationMessage> m = decode_message(text);
    if (m && m->kind == StationMessageKind::kHere && m->position != net.model.own_position)
      take_message(net.model, *m, now);
  }
  // Must follow the stream loop: the plan is a comparison with the model, and one made earlier
  // would send records this batch already brought.
  if (news.caught_up) send_plan(net, own_log, false);
  if (news.caught_up || net.model.changes != changes) update_beacon(net, own_log);
  return net.model.changes != changes;
}

void send_saved_qso(StationNet& net, const LogTables& own_log, int record,
                    const StationNet::Saved& saved) {
  // Stored before qso_message looks it up, and also before the first plan, so that the plan can
  // send the QSO with its moment.
  net.moments[moment_key(own_log.records[record])] = saved;
  if (net.plan_generation > 0)
    net.client->send({qso_message(net, own_log, net.plan_generation, record)}, false);
  update_beacon(net, own_log);
}

void send_log_again(StationNet& net, const LogTables& own_log) {
  if (net.plan_generation > 0) send_plan(net, own_log, true);
  update_beacon(net, own_log);
}

// Works the plan out afresh from the model, so a QSO handed to the client still counts until the
// stream brings it back.
int qsos_to_send(const StationNet& net, const LogTables& own_log) {
  return static_cast<int>(sending_plan(net.model, own_log).records.size());
}

std::string net_status_row(const StationNet& net, const LogTables& own_log) {
  const NetStatus status = net.client->status();
  const int to_send = qsos_to_send(net, own_log);
  const std::string waiting =
      std::to_string(to_send) + (to_send == 1 ? " QSO to send" : " QSOs to send");
  switch (status.state) {
    case NetState::kRefused:
      return "Station net: refused, " + status.refusal;
    case NetState::kConnecting:
    case NetState::kOffline:
      return "Station net: offline, " + waiting;
    case NetState::kReplaying:
      return "Station net: reading the station's log, " + waiting;
    case NetState::kOnline:
      return to_send > 0 ? "Station net: " + waiting : "";
  }
  return {};
}

}  // namespace kestrel
