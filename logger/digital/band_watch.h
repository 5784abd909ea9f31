// What the logger keeps of each WSJT-X it hears (its Id): the band of its
// dial, the decodes of its last two periods judged against the log, and the
// calls it has been asked to colour. Plain data and pure steps: each step
// returns the datagrams to send back to that WSJT-X, and sends nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "data/log_tables.h"
#include "digital/decode_listing.h"
#include "digital/wsjtx_band_activity.h"

namespace kestrel {

// WSJT-X slows its decoding with many stored highlights.
constexpr size_t kMostHighlights = 100;
constexpr size_t kMostInstances = 4;
constexpr size_t kMostRecentDecodes = 200;  // per instance; a busy period holds some 50

struct WsjtxReply {
  std::string id;  // goes where that instance's datagrams come from
  std::string datagram;
};

struct Highlight {
  HeardStation station;  // WSJT-X matches station.call as a whole word
  Worth worth = Worth::kNewCall;
};

struct WsjtxInstance {
  std::string id;
  // Of its dial frequency; 0 before a Status, or on a band not in the contest.
  int band_index = 0;
  uint64_t dial_frequency_hz = 0;
  std::string mode;
  std::optional<uint8_t> special_operation_mode;
  uint32_t tr_period_seconds = 0;
  std::deque<Highlight> highlights;   // the oldest first
  std::deque<JudgedDecode> recent;    // the last two periods, in arrival order
  uint32_t last_period_start_ms = 0;  // of the newest decode
  uint32_t period_ms = 15000;
  uint64_t last_heard = 0;
};

struct BandWatch {
  // The bands whose QSOs count in this contest (not 50 and 144 MHz in the
  // UHF contest, the Sprint's band alone in a Sprint); decodes on another
  // are not judged.
  std::array<bool, kBandCount + 1> contest_bands{false, true, true, true, true, true,
                                                 true,  true, true, true, true, true};
  std::vector<WsjtxInstance> instances;
  uint64_t heard_count = 0;  // orders the instances by when each was last heard
};

// A Status: a new band clears that instance's highlights and decodes. A new
// Id beyond kMostInstances takes the place of the one silent longest.
std::vector<WsjtxReply> take_status(BandWatch& watch, const WsjtxStatus& status);
// Decodes as they arrive, judged against the log on their instance's band
// (those of an instance whose band is not known yet are dropped): each
// station is coloured by its worth, a station worth nothing new is cleared,
// and past kMostHighlights the oldest highlight is cleared first.
std::vector<WsjtxReply> take_decodes(BandWatch& watch, const LogTables& log,
                                     const std::vector<WsjtxDecode>& decodes);
// After a QSO is logged: the decodes are judged again, and a highlight the
// QSO made wrong (its station now a duplicate, its grid no longer new) is
// cleared until the station's next decode colours it afresh.
std::vector<WsjtxReply> after_qso(BandWatch& watch, const LogTables& log);
// After a rover's move to `grid`, with the log of that grid in use: every
// highlight cleared, the decodes judged again, and each WSJT-X told the
// grid for its messages.
std::vector<WsjtxReply> after_move(BandWatch& watch, const LogTables& log, const std::string& grid);

// The decodes of the last two periods of every instance, for the listing.
std::vector<DecodeRow> band_listing(const BandWatch& watch);
// "New grid on 144: Q1AW FN42 -12 dB": the strongest new grid of the last
// period of any instance, on the band of the log's Band table; "" when the
// last period brought none.
std::string new_grid_notice(const BandWatch& watch, const LogTables& log);

}  // namespace kestrel
