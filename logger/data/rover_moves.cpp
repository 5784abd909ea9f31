// The moves file of a rover: written one synced record a move, read back
// whole or not at all.
#include "data/rover_moves.h"

#include "data/log_tables.h"
#include "data/rover_logs.h"
#include "records.h"
#include "text.h"

namespace kestrel {
namespace {

constexpr size_t kFieldsPerMove = 5;

// mm-dd-yyyy
bool is_date(std::string_view text) {
  // The length is tested first, so the fixed positions after it exist.
  return text.size() == 10 && text[2] == '-' && text[5] == '-' && all_digits(text.substr(0, 2)) &&
         all_digits(text.substr(3, 2)) && is_four_digits(text.substr(6));
}

}  // namespace

bool append_move(const std::string& moves_file, const RoverMove& move) {
  // The field order here is the one read_moves takes back by position; change both together.
  return con::append_fields(moves_file, {move.date, move.time, move.grid_left, move.grid_arrived,
                                         std::to_string(move.qsos_before)});
}

std::optional<std::vector<RoverMove>> read_moves(const std::string& moves_file) {
  const std::optional<std::vector<std::string>> items = con::read_items(moves_file);
  // Seven items leave a remainder of 2 and are refused, while no items at all pass and give an
  // empty list of moves.
  if (!items || items->size() % kFieldsPerMove != 0) return std::nullopt;
  std::vector<RoverMove> moves;
  for (size_t at = 0; at < items->size(); at += kFieldsPerMove) {
    const std::string* f = &(*items)[at];
    // One bad move drops the whole list, including the good moves before it. Four digits are
    // enough for the count, as a log holds at most 9999 QSOs.
    if (!is_date(f[0]) || !is_four_digits(f[1]) || !is_grid(f[3]) || !all_digits(f[4]) ||
        f[4].size() > 4)
      return std::nullopt;
    moves.push_back({f[0], f[1], f[2], f[3], static_cast<long long>(con::numeric_value(f[4]))});
  }
  return moves;
}

}  // namespace kestrel
