// Band selection and band validation: the first band of the run, band
// changes typed at the call-sign prompt, the abbreviations and the UHF rule.
#include "console.h"
#include "data/contests.h"
#include "logging/logging_steps.h"

namespace kestrel {
namespace {

using con::End;

enum class BandCheck { kAccepted, kAskAgain, kKept };

// A band the contest gives no points for (50 and 144 in the UHF contest).
bool closed_in_contest(const Run& run, const std::string& band) {
  return !contest_takes_band(contest_of_kind(run.contest.kind), band_index_of(run.log, band));
}

// The short forms operators type for the bands above 50 MHz ("22" is 222,
// or 220 after an old log).
std::string unabbreviated(const LogTables& log, const std::string& entry) {
  for (int b = 1; b <= kBandCount; ++b) {
    const std::string_view short_form = band_row(b).short_form;
    if (!short_form.empty() && entry == short_form) return band_text_of(log, b);
  }
  return entry;
}

// The band an entry names, as the band's usual text ("0144" and "144_" are
// 144), or "" when it names no band of the Band table.
std::string band_named_by(const LogTables& log, const std::string& entry) {
  const int b = band_index_of(log, unabbreviated(log, entry));
  return b == 0 ? std::string() : band_text_of(log, b);
}

// Lists the bands open in this contest and reads one; there is no way to
// cancel.
std::string band_prompt(Run& run) {
  con::Console& c = run.console;
  con::attention_tone(c);
  for (int i = 0; i < 3; ++i) con::new_line(c);
  for (int b = 1; b <= kBandCount; ++b) {
    if (contest_takes_band(contest_of_kind(run.contest.kind), b))
      con::print_number(c, run.log.band_mhz[b], End::kLine);
  }
  con::new_line(c);
  return con::read_line(c, "Band in MHz = ");
}

// Band validation. The band is only taken over when it is accepted, so a
// refused band changes neither the band text, its index nor its filler.
BandCheck check_band(Run& run, const std::string& entry) {
  LoggingState& l = run.logging;
  const std::string band = band_named_by(run.log, entry);
  if (band.empty()) return BandCheck::kAskAgain;
  if (closed_in_contest(run, band)) {
    return l.band_set ? BandCheck::kKept : BandCheck::kAskAgain;
  }
  l.band_index = band_index_of(run.log, band);
  l.band = band;
  l.band_filler = band_filler_of(band);
  run.log.band_in_use[l.band_index] = 1;
  l.band_set = true;
  l.entry_counter = 0;
  draw_header_and_panel(run);
  return BandCheck::kAccepted;
}

// The band prompt, asked again until a band is accepted.
void ask_until_accepted(Run& run) {
  for (;;) {
    std::string typed = band_prompt(run);
    run.logging.band_set = false;
    if (check_band(run, typed) == BandCheck::kAccepted) return;
  }
}

}  // namespace

void select_first_band(Run& run) {
  LoggingState& l = run.logging;
  std::string first;
  if (run.contest.sprint) {
    first = run.contest.sprint_band;
  } else if (run.settings.retrieved && qso_total(run.log) > 0) {
    first = run.log.records[run.log.next_record - 1].band;
  } else {
    ask_until_accepted(run);
    return;
  }
  l.band_set = false;
  if (check_band(run, first) != BandCheck::kAccepted) ask_until_accepted(run);
}

bool band_in_contest(const Run& run, int band_index) {
  const std::string band = band_text_of(run.log, band_index);
  if (run.contest.sprint) return band_index_of(run.log, run.contest.sprint_band) == band_index;
  return !closed_in_contest(run, band);
}

bool change_band(Run& run, const std::string& entry) {
  switch (check_band(run, entry)) {
    case BandCheck::kAccepted:
      return true;
    case BandCheck::kKept:
      con::clear_screen(run.console);
      return false;
    case BandCheck::kAskAgain:
      ask_until_accepted(run);
      return true;
  }
  return false;
}

}  // namespace kestrel
