// The messages of the station net: one QSO of a position, the start of a
// position's new generation of its log, and a position's "here" beacon.
// Text lines of tab-separated fields, written and read here only; every
// field read is checked for its form and length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/log_tables.h"

namespace kestrel {

// The largest message either side takes: longer ones are not read.
constexpr size_t kLargestStationMessage = 512;
constexpr int kLargestGeneration = 999999;
constexpr int kLargestRecord = 99999;

enum class StationMessageKind { kQso, kGeneration, kHere };

// One message. A QSO carries its position's record number and generation;
// a generation start says how many QSOs the new generation holds; a beacon
// carries the position's band in use and its QSOs still to send.
struct StationMessage {
  StationMessageKind kind = StationMessageKind::kQso;
  std::string position;  // 1 to 8 letters and digits: "6M", "OP2"
  int generation = 0;    // 1 and up; 0 in a beacon
  int record = 0;        // QSO: its LOG record (2 and up); generation: its QSO count
  QsoRecord qso;         // band text, grid-and-time field, call sign
  std::string date;      // QSO: yyyymmdd of the clock, empty when not known
  std::string time;      // QSO: hhmmss of the clock, empty when not known
  // QSO: how it was made, for the submission: "D:" and WSJT-X's mode for a
  // QSO from WSJT-X (D:FT8), "R:" and the rig's for one typed with a rig
  // heard (R:USB); empty when not known (and then not sent at all).
  std::string mode;
  int to_send = 0;  // beacon: the position's QSOs still to send
};

bool is_position_name(std::string_view name);
// A QSO's StationMessage::mode from WSJT-X's mode (`digital`) or the rig's,
// upper-cased; "" for a mode the message cannot carry.
std::string station_mode_text(bool digital, std::string_view mode);

std::string encode_message(const StationMessage& message);
// Nullopt for anything that is not a whole, well-formed message.
std::optional<StationMessage> decode_message(std::string_view text);

// The message id the server's duplicate window knows a message by: a
// message sent again carries the same id and is dropped there.
std::string message_id(const StationMessage& message);

// A station is its call sign and its contest header. The stream's name is
// formed from the call, the start date and the contest code with only
// letters, digits and "_" (what a stream name may hold); its description
// keeps the exact call and header, so that a position of another contest
// or call that lands on the same name is told apart.
struct StationKey {
  std::string call;
  QsoRecord header;  // title, start date, contest code
};
std::string stream_name(const StationKey& station);
std::string stream_description(const StationKey& station);
// Every position's QSOs are on its own subject of the stream.
std::string qso_subject(const std::string& stream, const std::string& position);
std::string qso_subjects(const std::string& stream);  // all positions
// The beacons go on plain subjects beside the stream, not kept.
std::string here_subject(const std::string& stream, const std::string& position);
std::string here_subjects(const std::string& stream);

}  // namespace kestrel
