// A June QSO Party log of any length up to the logger's 9999 QSOs, made in
// memory for the tests of a big station's log: 2000 stations worked on five
// bands each, 90 grids a band, the times running from 1800 UTC on the start
// date over two 0000 UTC roll-overs to 0259 UTC two days later.
#pragma once

#include <string>
#include <vector>

#include "data/log_tables.h"
#include "records.h"

namespace harness {

inline const std::vector<std::string>& big_log_bands() {
  static const std::vector<std::string> kBands{"50", "144", "222", "432", "1296"};
  return kBands;
}
constexpr int kBigLogGrids = 90;  // FN00 to FN89 on every band

// The call sign of station `s`: Q, a digit, three letters.
inline std::string big_log_call(int s) {
  return std::string("Q") + static_cast<char>('0' + s % 10) + static_cast<char>('A' + s / 10 % 26) +
         static_cast<char>('A' + s / 260 % 26) + static_cast<char>('A' + s / 6760 % 26);
}

inline std::string big_log_grid(int s) {
  const int g = s % kBigLogGrids;
  return std::string("FN") + static_cast<char>('0' + g / 10) + static_cast<char>('0' + g % 10);
}

// The hhmm of QSO number i (from 0) of a log of `count` QSOs.
inline std::string big_log_time(int i, int count) {
  const int minutes = 18 * 60 + static_cast<int>(static_cast<long long>(i) * 1980 / count);
  const int hour = minutes / 60 % 24;
  const int minute = minutes % 60;
  std::string t = std::to_string(hour * 100 + minute);
  return std::string(4 - t.size(), '0') + t;
}

// QSO i works station i / 5 on band i % 5; the first QSO of a grid on its
// band carries the band's next new-grid number.
inline std::vector<kestrel::QsoRecord> big_log(int count) {
  std::vector<kestrel::QsoRecord> qsos;
  qsos.reserve(static_cast<size_t>(count));
  std::vector<std::vector<bool>> worked(big_log_bands().size(),
                                        std::vector<bool>(kBigLogGrids, false));
  std::vector<int> grids(big_log_bands().size(), 0);
  for (int i = 0; i < count; ++i) {
    const int s = i / 5;
    const size_t b = static_cast<size_t>(i % 5);
    const std::string& band = big_log_bands()[b];
    std::string field = big_log_grid(s) + big_log_time(i, count);
    if (!worked[b][static_cast<size_t>(s % kBigLogGrids)]) {
      worked[b][static_cast<size_t>(s % kBigLogGrids)] = true;
      const int n = ++grids[b];
      field += (n < 10 ? " " : "") + std::to_string(n) + " - " + band;
    } else {
      field += " ";
    }
    qsos.push_back({band, field, big_log_call(s)});
  }
  return qsos;
}

// The LOG file bytes of a June QSO Party log of these QSOs.
inline std::string big_log_file(const std::vector<kestrel::QsoRecord>& qsos) {
  std::vector<std::string> fields{"1993 June QSO Party", "06/12", "2"};
  fields.reserve(3 + 3 * qsos.size());
  for (const kestrel::QsoRecord& q : qsos)
    fields.insert(fields.end(), {q.band, q.grid_time, q.call});
  return con::encode_fields(fields);
}

}  // namespace harness
