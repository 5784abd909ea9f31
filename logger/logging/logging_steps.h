// The steps of the logging screen and of QSO entry, shared by the files of
// this folder; everything else enters through logging.h.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "run.h"

namespace kestrel {

// What the loop top does next. It always draws the status line and the QSO
// area afresh, and the command panel after every tenth entry; a handler that
// changed more asks for the whole screen. P and PW end logging, for the
// print menu with a form feed or without.
enum class Redraw { kUsual, kWholeScreen, kEndLogging, kEndLoggingWithoutFormFeed };

// ---- bands ----
// The first band of the run: the Sprint band, the band of the last QSO of a
// retrieved log, or the band prompt; ends with the header and panel drawn.
void select_first_band(Run& run);
// A band change typed at the call-sign prompt; false when the band is
// refused and the band in use stays.
bool change_band(Run& run, const std::string& entry);
// True when QSOs on the band count in this contest: not 50 and 144 MHz in
// the UHF contest, only the Sprint's band in a Sprint.
bool band_in_contest(const Run& run, int band_index);

// ---- the screen ----
void draw_header_and_panel(Run& run);
void draw_status_line(Run& run, bool with_alarm);
// Rows top offset + 2 to + 10: the QSO area, the band line and the row of
// the prompt blanked.
void draw_qso_area(Run& run);
// The first entry after the panel: the screen without the panel.
void status_redraw(Run& run, const std::string& entry);
// Rows 11 to 22, where commands and QSO entry print their messages.
void erase_message_rows(Run& run);
// Once a second while idle: the last QSO again and, in real-time logging,
// the clock.
void draw_idle_line(Run& run);

// ---- the prompt ----
// The band the rig moved into, met at the prompt with nothing typed: it is
// handled as that band typed.
struct BandOfTheRig {
  std::string band;
};
// Reads one entry key by key. Ends without one, with what the loop top must
// redraw, when an alarm fired while idle or digital QSOs came and were
// logged (the entry typed so far is kept for the next prompt); or with the
// rig's band.
std::variant<std::string, Redraw, BandOfTheRig> read_entry(Run& run);

// ---- dispatch ----
// Who gave the entry: the operator's keys, or the rig's move (which is not
// sent back to the rig).
enum class EntryFrom { kKeys, kRig };
Redraw handle_entry(Run& run, std::string entry, EntryFrom from = EntryFrom::kKeys);

// ---- QSO entry ----
enum class CallFrom { kTyped, kLastQso, kLastTyped };
Redraw enter_qso(Run& run, const std::string& call, CallFrom from);

struct NewQso {
  std::string call;
  std::string grid;
  std::string time;    // hhmm
  int band_index = 0;  // the band it is logged on: the current band when typed
  // A typed QSO's rig on the air at the save, for the QSO journal: 0 and
  // "" when no rig is heard on the band.
  uint64_t frequency_hz = 0;
  std::string mode{};
  // A QSO from WSJT-X, saved while the operator may be typing a call: a key
  // that ends a disk error's wait goes on into what is being typed. Its
  // mode as WSJT-X gave it, for the station net.
  bool from_wsjtx = false;
  std::string wsjtx_mode{};
};
// After the confirmation: the new-grid decision, the printout and the save;
// a new grid asks for the whole screen.
Redraw save_qso(Run& run, const NewQso& qso);

// ---- the searches of QSO entry, over the QSOs logged so far ----
struct WorkedBefore {
  std::vector<int> records;  // every earlier QSO with the call, in log order
  int duplicate = 0;         // the last of them on the band, or 0
};
WorkedBefore worked_before(const LogTables& log, const std::string& call, const std::string& band);
// The same rover in the same grid on the band, logged in the other of its
// two forms: "K2QO/R" with the grid FN12 for "K2QO/FN12", and the other way
// round; the last such record, or 0.
int same_rover_record(const LogTables& log, const std::string& call, const std::string& grid,
                      const std::string& band);
// True when no QSO on this band has this grid.
bool is_new_grid(const LogTables& log, const std::string& band, const std::string& grid);
// The time of a QSO logged in real time: the clock's hhmm.
std::string clock_hhmm(con::Console& c);

}  // namespace kestrel
