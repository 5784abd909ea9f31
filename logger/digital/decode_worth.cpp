// One pass over the QSO table gathers, for the calls heard, their last QSO
// and their last QSO on the band, and every grid worked on the band; a
// period's decodes are judged together so that a full log is read once.
#include "digital/decode_worth.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kestrel {
namespace {

constexpr size_t kGridSize = 4;

struct CallFacts {
  int last = 0;       // the call's last QSO record, or 0
  int duplicate = 0;  // its last on the band, or 0
};

// "Q1AW/" of a rover's "Q1AW/R" or logged "Q1AW/FN42": what every form of
// one rover's call shares. "" for any other call.
std::string_view rover_stem(std::string_view call, bool logged) {
  const size_t tail = logged ? kGridSize : 1;
  if (call.size() <= tail + 1 || call[call.size() - tail - 1] != '/') return {};
  const std::string_view end = call.substr(call.size() - tail);
  if (logged ? !is_message_grid(end) : end != "R") return {};
  return call.substr(0, call.size() - tail);
}

struct LogFacts {
  std::unordered_map<std::string_view, CallFacts> calls;
  // For a rover heard without a grid: its last logged form's record.
  std::unordered_map<std::string_view, int> rover_last;
  std::unordered_set<std::string_view> grids_on_band;
};

LogFacts gather(const LogTables& log, const std::string& band,
                const std::vector<std::string>& log_calls, const std::vector<HeardStation>& heard) {
  LogFacts facts;
  for (size_t i = 0; i < heard.size(); ++i) {
    if (!log_calls[i].empty())
      facts.calls.try_emplace(log_calls[i]);
    else if (const std::string_view stem = rover_stem(heard[i].call, false); !stem.empty())
      facts.rover_last.try_emplace(stem, 0);
  }
  for (int r = kFirstQsoRecord; r < log.next_record; ++r) {
    const QsoRecord& q = log.records[r];
    const bool on_band = q.band == band;
    if (on_band) facts.grids_on_band.insert(std::string_view(q.grid_time).substr(0, kGridSize));
    if (const std::string_view stem = rover_stem(q.call, true); !stem.empty()) {
      if (auto rover = facts.rover_last.find(stem); rover != facts.rover_last.end()) {
        rover->second = r;
        facts.calls.try_emplace(q.call);
      }
    }
    if (auto found = facts.calls.find(q.call); found != facts.calls.end()) {
      found->second.last = r;
      if (on_band) found->second.duplicate = r;
    }
  }
  return facts;
}

DecodeWorth worth_of(const LogTables& log, const LogFacts& facts, const HeardStation& station,
                     std::string log_call) {
  DecodeWorth w;
  if (log_call.empty()) {
    const std::string_view stem = rover_stem(station.call, false);
    if (stem.empty()) {
      w.worth = Worth::kNothingNew;  // not a call the logger would log
      return w;
    }
    const int last = facts.rover_last.at(stem);
    if (last == 0) return w;  // a rover never worked: a new call
    log_call = log.records[last].call;
  }
  const CallFacts& call = facts.calls.at(log_call);
  w.log_call = std::move(log_call);
  w.grid = station.grid;
  if (w.grid.empty() && call.last != 0) w.grid = grid_of(log.records[call.last]);
  if (call.duplicate != 0) {
    w.worth = Worth::kDuplicate;
    w.duplicate_time = time_of(log.records[call.duplicate]);
  } else if (!w.grid.empty() && !facts.grids_on_band.contains(w.grid)) {
    w.worth = Worth::kNewGrid;
  } else {
    w.worth = call.last == 0 ? Worth::kNewCall : Worth::kNothingNew;
  }
  return w;
}

}  // namespace

std::vector<DecodeWorth> judge_heard(const LogTables& log, int band_index,
                                     const std::vector<HeardStation>& heard) {
  if (band_index < 1 || band_index > kBandCount) {
    DecodeWorth nothing;
    nothing.worth = Worth::kNothingNew;
    return std::vector<DecodeWorth>(heard.size(), nothing);
  }
  std::vector<std::string> log_calls;
  for (const HeardStation& station : heard)
    log_calls.push_back(call_as_logged(station.call, station.grid));
  const LogFacts facts = gather(log, band_text_of(log, band_index), log_calls, heard);
  std::vector<DecodeWorth> judged;
  for (size_t i = 0; i < heard.size(); ++i)
    judged.push_back(worth_of(log, facts, heard[i], log_calls[i]));
  return judged;
}

}  // namespace kestrel
