// WSJT-X's band activity in real-time logging: its Status and Decodes judged
// against the log by the band watch, each decode coloured in WSJT-X through
// a reply to where that WSJT-X sends from, the watch told of every QSO saved
// and of a rover's move, and row 24 naming the best new grid heard.
#pragma once

#include <string>
#include <vector>

#include "console.h"
#include "run.h"

namespace kestrel {

// As real-time logging starts: the bands of this contest, and from now on
// the decodes are judged.
void start_band_watch(Run& run);
// The datagrams of one poll: Status and Decodes to the band watch, the
// replies sent; anything else is left to the QSO intake.
void take_band_activity(Run& run, const std::vector<con::Datagram>& datagrams);
// After a QSO is saved, typed or from WSJT-X, and after log changes: the
// highlights the log now makes wrong cleared.
void band_watch_after_qso(Run& run);
// With --net, after another position's QSOs came: the same, judged against
// the station; nothing is built while no WSJT-X is heard.
void band_watch_after_station_qsos(Run& run);
// After a rover's move to `grid`: every highlight cleared and each WSJT-X
// told the grid for its messages.
void band_watch_after_move(Run& run, const std::string& grid);
// Logging has ended (the print menu): WSJT-X's highlights cleared, and no
// decode judged from now on.
void end_band_watch(Run& run);
// True once WSJT-X has been heard in this run: the command FT and its help.
bool wsjtx_heard(const Run& run);
// At the prompt: row 24 tells the best new grid of the last period, or once
// that WSJT-X is not in its NA VHF contest mode; unchanged while nothing
// is to be told. `entry_ended`: the operator has just ended an entry, which
// takes the mode notice away.
void draw_band_notice(Run& run, bool entry_ended = false);

}  // namespace kestrel
