// The index beside the QSO table gives, for the calls heard, their last QSO
// and their last QSO on the band, and whether a grid is worked on the band;
// a period's decodes are judged together.
#include "digital/decode_worth.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "data/call_signs.h"
#include "data/grids.h"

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
  if (logged ? !is_grid(end) : end != "R") return {};
  return call.substr(0, call.size() - tail);
}

struct LogFacts {
  std::string band;
  std::unordered_map<std::string_view, CallFacts> calls;
  // For a rover heard without a grid: its last logged form's record.
  std::unordered_map<std::string_view, int> rover_last;
};

// Through the index beside the QSO table, so a full log costs what a short
// one does; only a rover heard without its grid looks at every call logged.
LogFacts gather(const LogTables& log, const std::string& band,
                const std::vector<std::string>& log_calls, const std::vector<HeardStation>& heard) {
  LogFacts facts{band, {}, {}};
  for (size_t i = 0; i < heard.size(); ++i) {
    if (!log_calls[i].empty())
      facts.calls.try_emplace(log_calls[i]);
    else if (const std::string_view stem = rover_stem(heard[i].call, false); !stem.empty())
      facts.rover_last.try_emplace(stem, 0);
  }
  if (!facts.rover_last.empty()) {
    for (const auto& [call, records] : log.index.records_of_call) {
      const auto rover = facts.rover_last.find(rover_stem(call, true));
      if (rover != facts.rover_last.end() && !records.empty())
        rover->second = std::max(rover->second, records.back());
    }
    for (const auto& [stem, last] : facts.rover_last) {
      if (last != 0) facts.calls.try_emplace(log.records[last].call);
    }
  }
  for (auto& [call, found] : facts.calls) {
    const std::vector<int>& records = qsos_with_call(log, call);
    found.last = records.empty() ? 0 : records.back();
    found.duplicate = last_qso_on_band(log, call, band);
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
  } else if (!w.grid.empty() && !grid_worked_on_band(log, facts.band, w.grid)) {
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
