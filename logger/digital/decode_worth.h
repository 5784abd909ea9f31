// What a station heard on the band is worth against the log in use, judged
// exactly as the duplicate check and the new-grid test of QSO entry would
// judge a QSO with it now on that band.
#pragma once

#include <string>
#include <vector>

#include "data/log_tables.h"
#include "digital/heard_station.h"

namespace kestrel {

// Best first: a new grid is a multiplier, a new call a station never
// worked, nothing new a QSO's points only, a duplicate nothing at all.
enum class Worth { kNewGrid, kNewCall, kNothingNew, kDuplicate };

struct DecodeWorth {
  Worth worth = Worth::kNewCall;
  // The call a QSO would be logged with (a rover's CALL/GRID); "" for a
  // rover that sent no grid and is not in the log.
  std::string log_call;
  // The grid sent, else the grid of the call's last QSO; "" when unknown.
  std::string grid;
  std::string duplicate_time;  // hhmm of the QSO on the band that makes it a duplicate
};

// Each station judged on the band of the Band table (1 to 11) in one pass
// over the log. A call with no grid sent lends the grid of its last QSO, as
// it does at the call-sign prompt; a rover with none is taken in the form
// it was last logged in. Another band index judges nothing: all nothing new.
std::vector<DecodeWorth> judge_heard(const LogTables& log, int band_index,
                                     const std::vector<HeardStation>& heard);

}  // namespace kestrel
