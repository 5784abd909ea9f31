// The steps on the decodes of each WSJT-X instance. Times are WSJT-X's own
// (milliseconds since 0000 UTC), so the periods follow its clock, over
// midnight too.
#include "digital/band_watch.h"

#include <algorithm>

#include "digital/band_plan.h"

namespace kestrel {
namespace {

// Turns the Status messages and decodes of each WSJT-X instance into stored state and a list of
// replies for the caller to send. A Status creates the instance and sets its band; until that is a
// contest band, take_decodes passes the instance over. Accepted decodes are judged together,
// coloured through highlight() and kept in `recent`, from which band_listing and new_grid_notice
// read. The highlights list mirrors the colours asked for, so an entry dropped for good also
// queues the datagram that clears it.
constexpr uint32_t kMillisecondsPerDay = 86400000;
constexpr uint32_t kFt8PeriodMs = 15000, kFt4PeriodMs = 7500;
constexpr uint32_t kLongestPeriodSeconds = 1800;

using Replies = std::vector<WsjtxReply>;

void clear_highlights(WsjtxInstance& in, Replies& out) {
  for (const Highlight& h : in.highlights)
    out.push_back({in.id, highlight_datagram(in.id, h.station.call, std::nullopt)});
  in.highlights.clear();
}

WsjtxInstance* instance_of(BandWatch& watch, const std::string& id) {
  for (WsjtxInstance& in : watch.instances) {
    if (in.id == id) return &in;
  }
  return nullptr;
}

WsjtxInstance& heard_from(BandWatch& watch, const std::string& id, Replies& out) {
  WsjtxInstance* in = instance_of(watch, id);
  if (!in) {
    if (watch.instances.size() >= kMostInstances) {
      // Every hearing takes a fresh count, so the smallest last_heard marks the instance silent
      // longest. Its colours are cleared first, since its highlights are lost with the erase.
      auto silent = std::min_element(watch.instances.begin(), watch.instances.end(),
                                     [](const WsjtxInstance& a, const WsjtxInstance& b) {
                                       return a.last_heard < b.last_heard;
                                     });
      clear_highlights(*silent, out);
      watch.instances.erase(silent);
    }
    in = &watch.instances.emplace_back();
    in->id = id;
  }
  in->last_heard = ++watch.heard_count;
  // The reference points into the vector, so it holds only until an instance is next added or
  // erased.
  return *in;
}

uint32_t period_ms(const WsjtxInstance& in, const std::string& decode_mode) {
  // Checked before multiplying, so the product is at most 1800000 and fits 32 bits. A zero period
  // falls through to the default, as the result is later divided by.
  if (in.tr_period_seconds > 0 && in.tr_period_seconds <= kLongestPeriodSeconds)
    return in.tr_period_seconds * 1000;
  return decode_mode == "+" ? kFt4PeriodMs : kFt8PeriodMs;
}

// How far `later` is after `earlier` on the 24-hour clock.
uint32_t ms_after(uint32_t earlier, uint32_t later) {
  // Adding the day first keeps the unsigned subtraction from wrapping: from 86385000 to 0 gives
  // 15000, one FT8 period over midnight.
  return (later + kMillisecondsPerDay - earlier) % kMillisecondsPerDay;
}

// Keeps the decodes of the period of `newest` and the one before it.
void keep_last_two_periods(WsjtxInstance& in, uint32_t newest, uint32_t period) {
  // Rounds down to the period's start: with a period of 15000, a newest time of 40000 gives 30000.
  // A decode at 16000 starts 15000 behind and stays; one at 14000 starts 30000 behind and goes.
  const uint32_t newest_start = newest / period * period;
  in.last_period_start_ms = newest_start;
  in.period_ms = period;
  std::erase_if(in.recent, [&](const JudgedDecode& d) {
    return !d.time_ms || ms_after(*d.time_ms / period * period, newest_start) > period;
  });
  while (in.recent.size() > kMostRecentDecodes) in.recent.pop_front();
}

// Colours the station as it is worth; the same colours again only make its
// highlight the newest.
void highlight(WsjtxInstance& in, const HeardStation& station, Worth worth, Replies& out) {
  const std::optional<ColourPair> colours = worth_colours(worth);
  auto same_call = [&](const Highlight& h) { return h.station.call == station.call; };
  if (auto it = std::find_if(in.highlights.begin(), in.highlights.end(), same_call);
      it != in.highlights.end()) {
    const bool unchanged = it->worth == worth;
    // Erased even when unchanged, since pushing it back at the end is what keeps it from being the
    // next one cleared for room.
    in.highlights.erase(it);
    if (unchanged) {
      in.highlights.push_back({station, worth});
      return;
    }
    // A changed worth that still has colours needs no clearing here: the datagram below recolours
    // the call.
    if (!colours) out.push_back({in.id, highlight_datagram(in.id, station.call, std::nullopt)});
  }
  if (!colours) return;
  if (in.highlights.size() >= kMostHighlights) {
    out.push_back(
        {in.id, highlight_datagram(in.id, in.highlights.front().station.call, std::nullopt)});
    in.highlights.pop_front();
  }
  out.push_back({in.id, highlight_datagram(in.id, station.call, colours)});
  in.highlights.push_back({station, worth});
}

// The recent decodes judged again; with `clear_changed`, a highlight whose
// worth is no longer what it was coloured for is cleared.
void judge_again(WsjtxInstance& in, const LogTables& log, bool clear_changed, Replies& out) {
  std::vector<HeardStation> stations;
  for (const JudgedDecode& d : in.recent) stations.push_back(d.station);
  for (const Highlight& h : in.highlights) stations.push_back(h.station);
  // Judged in one call, recent decodes first: with 30 of them, highlight 0 has its answer at
  // judged[30].
  const std::vector<DecodeWorth> judged = judge_heard(log, in.band_index, stations);
  for (size_t i = 0; i < in.recent.size(); ++i) in.recent[i].worth = judged[i];
  if (!clear_changed) return;
  std::deque<Highlight> kept;
  for (size_t i = 0; i < in.highlights.size(); ++i) {
    const Highlight& h = in.highlights[i];
    if (judged[in.recent.size() + i].worth == h.worth) {
      kept.push_back(h);
    } else {
      out.push_back({in.id, highlight_datagram(in.id, h.station.call, std::nullopt)});
    }
  }
  in.highlights = std::move(kept);
}

}  // namespace

Replies take_status(BandWatch& watch, const WsjtxStatus& status) {
  Replies out;
  WsjtxInstance& in = heard_from(watch, status.id, out);
  int band_index = band_index_of_frequency(status.dial_frequency_hz);
  // Index 0, an unknown band, is false in the table by default, so both cases end as 0 and decodes
  // are ignored.
  if (!watch.contest_bands[band_index]) band_index = 0;
  if (band_index != in.band_index) {
    clear_highlights(in, out);
    in.recent.clear();
  }
  in.band_index = band_index;
  in.dial_frequency_hz = status.dial_frequency_hz;
  in.mode = status.mode;
  in.special_operation_mode = status.special_operation_mode;
  in.tr_period_seconds = status.tr_period_seconds;
  return out;
}

Replies take_decodes(BandWatch& watch, const LogTables& log,
                     const std::vector<WsjtxDecode>& decodes) {
  Replies out;
  for (WsjtxInstance& in : watch.instances) {
    if (in.band_index == 0) continue;
    std::vector<const WsjtxDecode*> taken;
    std::vector<HeardStation> stations;
    for (const WsjtxDecode& d : decodes) {
      if (d.id != in.id || d.off_air) continue;  // off air: played back from a file
      std::optional<HeardStation> station = heard_station_of(d.message);
      if (!station) continue;
      taken.push_back(&d);
      stations.push_back(std::move(*station));
    }
    if (taken.empty()) continue;
    in.last_heard = ++watch.heard_count;
    // `stations`, `taken` and `judged` share one index, so a decode that names no station has to
    // be left out of all three.
    const std::vector<DecodeWorth> judged = judge_heard(log, in.band_index, stations);
    for (size_t i = 0; i < taken.size(); ++i) {
      const WsjtxDecode& d = *taken[i];
      highlight(in, stations[i], judged[i].worth, out);
      // A replay repeats decodes the listing holds already.
      if (!d.time_ms || !d.is_new) continue;
      in.recent.push_back({in.id, d.time_ms, d.snr, stations[i], judged[i]});
      keep_last_two_periods(in, *d.time_ms, period_ms(in, d.mode));
    }
  }
  return out;
}

Replies after_qso(BandWatch& watch, const LogTables& log) {
  Replies out;
  for (WsjtxInstance& in : watch.instances) judge_again(in, log, true, out);
  return out;
}

Replies after_move(BandWatch& watch, const LogTables& log, const std::string& grid) {
  Replies out;
  for (WsjtxInstance& in : watch.instances) {
    clear_highlights(in, out);
    // The highlights are already gone, so only the recent decodes are judged; colours return as
    // stations are decoded again.
    judge_again(in, log, false, out);
    out.push_back({in.id, location_datagram(in.id, grid)});
  }
  return out;
}

std::vector<DecodeRow> band_listing(const BandWatch& watch) {
  std::vector<JudgedDecode> all;
  for (const WsjtxInstance& in : watch.instances)
    all.insert(all.end(), in.recent.begin(), in.recent.end());
  return decode_listing(all);
}

std::string new_grid_notice(const BandWatch& watch, const LogTables& log) {
  const WsjtxInstance* best_in = nullptr;
  const JudgedDecode* best = nullptr;
  for (const WsjtxInstance& in : watch.instances) {
    for (const JudgedDecode& d : in.recent) {
      // Leaves out the older of the two periods kept, so a grid is announced only while its decode
      // is in the instance's newest period.
      if (d.worth.worth != Worth::kNewGrid || !d.time_ms ||
          *d.time_ms / in.period_ms * in.period_ms != in.last_period_start_ms)
        continue;
      if (!best || d.snr > best->snr) {
        best = &d;
        best_in = &in;
      }
    }
  }
  if (!best) return "";
  return "New grid on " + band_text_of(log, best_in->band_index) + ": " + best->station.call + " " +
         best->worth.grid + " " + std::to_string(best->snr) + " dB";
}

}  // namespace kestrel
