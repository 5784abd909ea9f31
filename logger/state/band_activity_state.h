// What the logger keeps of the band as WSJT-X decodes it, in real-time
// logging: the band watch, where each WSJT-X's replies go, and what row 24
// tells of it.
#pragma once

#include <string>
#include <vector>

#include "digital/band_watch.h"

namespace kestrel {

// The address and port one WSJT-X (its Id) sends from, where it hears.
struct WsjtxReplyAddress {
  std::string id;
  std::string address;
  int port = 0;
};

struct BandActivityState {
  bool watching = false;  // from the start of real-time logging to the print menu
  // A Status or a Decode has come: from then on the help tells the command FT.
  bool wsjtx_heard = false;
  BandWatch watch;
  std::vector<WsjtxReplyAddress> reply_to;  // one for each instance the watch keeps
  // The notice that WSJT-X is not in its NA VHF contest mode is said once a run.
  bool mode_notice_due = false;
  bool mode_notice_said = false;
  std::string shown;  // what row 24 shows of the band, "" for nothing
};

}  // namespace kestrel
