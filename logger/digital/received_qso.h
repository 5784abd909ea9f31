// A QSO that WSJT-X logged, as either of its two messages tells it, and
// the test that two messages tell of the same QSO.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "digital/wsjtx_message.h"

namespace kestrel {

struct ReceivedQso {
  std::string call;  // as WSJT-X sent it
  std::string grid;
  std::string mode;  // WSJT-X's own: "FT8", "FT4", "MSK144", "Q65"
  uint64_t frequency_hz = 0;
  std::string report_sent;
  std::string report_received;
  std::string tx_power;
  std::optional<int64_t> time_on;  // seconds since 1970-01-01 UTC
  std::optional<int64_t> time_off;
};

// The QSO of a QSO Logged message, or of the first record of a Logged ADIF
// message; nothing when the ADIF text holds no record.
std::optional<ReceivedQso> received_qso_of(const WsjtxMessage& message);

// The grid as the LOG file takes it: its first four characters, upper case.
std::string logged_grid_of(const ReceivedQso& q);
// The call in the logger's form: upper case, a rover's "/R" replaced by "/"
// and its grid ("" for a rover without a grid).
std::string rover_form_of(const ReceivedQso& q);

// Both messages of one QSO, or a resend: the same call (in any case) in
// the same grid (a rover's "/R" and its CALL/GRID form alike) on the same
// band, ended within a minute of each other. A second QSO with the station
// takes longer than that; a rover on a grid corner may well not.
bool same_qso(const ReceivedQso& a, const ReceivedQso& b);

// "144.174000" for 144174000 Hz: MHz with six decimals, as ADIF writes it.
std::string frequency_mhz_text(uint64_t hz);
// Hz of such a text; 0 when it is not a frequency.
uint64_t frequency_hz_of(const std::string& mhz_text);
// "20230610" and "1800" or "180012" as seconds since 1970; nothing when
// either is not a date or time.
std::optional<int64_t> adif_date_time(const std::string& date, const std::string& time);
// "20230610" and "180012" of a time.
std::string adif_date_of(int64_t seconds);
std::string adif_time_of(int64_t seconds);

}  // namespace kestrel
