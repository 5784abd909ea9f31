// Turning either WSJT-X message into one QSO, and ADIF's numbers and times.
#include "digital/received_qso.h"

#include <cstdlib>
#include <ctime>

#include "data/call_signs.h"
#include "data/log_tables.h"
#include "digital/adif.h"
#include "digital/band_plan.h"
#include "text.h"

namespace kestrel {
namespace {

// Makes one ReceivedQso from a QSO Logged message or an ADIF record, and tells whether two of them
// are the same contact. The call and grid stay as sent in the struct; same_qso brings them to the
// logger's form only while comparing. The helpers below convert frequencies and times between ADIF
// text and integers, and the journal writes and reads through them as well. No state is kept
// between calls.
constexpr int64_t kSameQsoSeconds = 60;
constexpr size_t kRecordsOfOneQso = 1;

// The caller checks length and digits first, since atoi can't report a failure.
int number_at(const std::string& text, size_t at, size_t size) {
  return std::atoi(text.substr(at, size).c_str());
}

std::string utc_text(int64_t seconds, const char* format) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  // Room for the longer format, eight characters with a four-digit year, and the ending null.
  // strftime leaves the buffer undefined when a result doesn't fit.
  char text[16];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

ReceivedQso from_qso_logged(const WsjtxQsoLogged& q) {
  // Filled by position: the order must follow the members of ReceivedQso, and two swapped strings
  // would still compile.
  return {q.dx_call,         q.dx_grid,  q.mode,    q.tx_frequency_hz, q.report_sent,
          q.report_received, q.tx_power, q.time_on, q.time_off};
}

ReceivedQso from_adif(const AdifRecord& r) {
  ReceivedQso q;
  q.call = adif_value(r, "CALL");
  q.grid = adif_value(r, "GRIDSQUARE");
  // ADIF files FT4 and the like as a submode of MFSK; WSJT-X's own mode is
  // the submode then.
  q.mode = adif_value(r, "SUBMODE");
  if (q.mode.empty()) q.mode = adif_value(r, "MODE");
  q.frequency_hz = frequency_hz_of(adif_value(r, "FREQ"));
  q.report_sent = adif_value(r, "RST_SENT");
  q.report_received = adif_value(r, "RST_RCVD");
  q.tx_power = adif_value(r, "TX_PWR");
  const std::string date_on = adif_value(r, "QSO_DATE");
  q.time_on = adif_date_time(date_on, adif_value(r, "TIME_ON"));
  std::string date_off = adif_value(r, "QSO_DATE_OFF");
  // Without an end date the start date serves, so that TIME_OFF alone still gives a time.
  if (date_off.empty()) date_off = date_on;
  q.time_off = adif_date_time(date_off, adif_value(r, "TIME_OFF"));
  return q;
}

}  // namespace

std::optional<ReceivedQso> received_qso_of(const WsjtxMessage& message) {
  if (message.type == kWsjtxQsoLogged) return from_qso_logged(message.qso);
  const std::vector<AdifRecord> records = read_adif(message.adif, kRecordsOfOneQso);
  if (records.empty()) return std::nullopt;
  return from_adif(records.front());
}

std::string logged_grid_of(const ReceivedQso& q) {
  return con::upper_case(q.grid.substr(0, 4));
}

std::string rover_form_of(const ReceivedQso& q) {
  return rover_call_in_grid(con::upper_case(q.call), logged_grid_of(q));
}

bool same_qso(const ReceivedQso& a, const ReceivedQso& b) {
  const std::string call_a = rover_form_of(a);
  // Two different rovers without a grid both have the form "", so their calls as sent must decide.
  if (call_a != rover_form_of(b) ||
      (call_a.empty() && con::upper_case(a.call) != con::upper_case(b.call)))
    return false;
  if (logged_grid_of(a) != logged_grid_of(b)) return false;
  if (band_index_of_frequency(a.frequency_hz) != band_index_of_frequency(b.frequency_hz))
    return false;
  // The end is compared, or the start where no end was sent.
  const std::optional<int64_t> end_a = a.time_off ? a.time_off : a.time_on;
  const std::optional<int64_t> end_b = b.time_off ? b.time_off : b.time_on;
  // Two QSOs without any time can still be the same; one with and one without can't.
  if (!end_a || !end_b) return !end_a && !end_b;
  // The limit is included: 18:00:00 and 18:01:00 match, 18:01:01 doesn't.
  return std::llabs(*end_a - *end_b) <= kSameQsoSeconds;
}

std::string frequency_mhz_text(uint64_t hz) {
  std::string decimals = std::to_string(hz % 1'000'000);
  // Keeps the leading zeros: 144007400 Hz leaves 7400, padded to "007400", hence "144.007400" and
  // not "144.7400".
  decimals.insert(0, 6 - decimals.size(), '0');
  return std::to_string(hz / 1'000'000) + "." + decimals;
}

uint64_t frequency_hz_of(const std::string& mhz_text) {
  const size_t point = mhz_text.find('.');
  const std::string whole = mhz_text.substr(0, point);
  std::string decimals = point == std::string::npos ? "" : mhz_text.substr(point + 1);
  // Six digits of MHz at most keep the result below 10^12, well within 64 bits.
  if (!all_digits(whole) || whole.size() > 6 || (!decimals.empty() && !all_digits(decimals)))
    return 0;
  // Padded or cut to whole Hz without floating point: "174" becomes "174000", and digits past the
  // sixth are dropped.
  decimals = (decimals + "000000").substr(0, 6);
  return std::stoull(whole) * 1'000'000 + std::stoull(decimals);
}

std::optional<int64_t> adif_date_time(const std::string& date, const std::string& time) {
  if (date.size() != 8 || !all_digits(date) || (time.size() != 4 && time.size() != 6) ||
      !all_digits(time))
    return std::nullopt;
  std::tm t{};
  t.tm_year = number_at(date, 0, 4) - 1900;
  t.tm_mon = number_at(date, 4, 2) - 1;
  t.tm_mday = number_at(date, 6, 2);
  t.tm_hour = number_at(time, 0, 2);
  t.tm_min = number_at(time, 2, 2);
  t.tm_sec = time.size() == 6 ? number_at(time, 4, 2) : 0;
  // timegm would carry such values over instead of failing: "2500" would become 01:00 the next
  // day.
  if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 ||
      t.tm_min > 59 || t.tm_sec > 59)
    return std::nullopt;
  // Reads the fields as UTC, where mktime would apply the computer's time zone.
  return static_cast<int64_t>(timegm(&t));
}

std::string adif_date_of(int64_t seconds) {
  return utc_text(seconds, "%Y%m%d");
}

// qso_journal_match takes the first four characters as hhmm, so hours and minutes must stay in
// front.
std::string adif_time_of(int64_t seconds) {
  return utc_text(seconds, "%H%M%S");
}

}  // namespace kestrel
