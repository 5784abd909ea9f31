// What the logger keeps about QSOs that WSJT-X announces over UDP: where it
// listens, the QSOs waiting for the logging screen, and what the operator
// is told about them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "digital/received_qso.h"

namespace kestrel {

struct DigitalOptions {
  bool listen = true;
  std::string address = "127.0.0.1";  // WSJT-X's own default
  int port = 2237;
  // The local interface a multicast group is joined on.
  std::string interface = "127.0.0.1";
  bool highlights = true;  // WSJT-X's decodes coloured by what they are worth
};

// A QSO received and not yet logged, with the journal its arrival went to
// ("" when it could not be written there).
struct WaitingQso {
  ReceivedQso qso;
  std::string journal;
};

struct DigitalState {
  DigitalOptions options;
  bool started = false;        // the program has set out to listen
  bool listening = false;      // the port is ours
  double next_listen_try = 0;  // clock time of the next try when the port was busy
  // Until then QSOs go to the start-up journal, not to a log's.
  bool log_chosen = false;
  // Why digital QSOs are not being received, for the logging screen; ""
  // while they are, or when the operator chose not to listen.
  std::string notice;
  bool notice_changed = false;          // row 24 to be drawn again
  unsigned long long dropped_told = 0;  // datagrams dropped, as row 24 last said
  std::deque<WaitingQso> waiting;       // for the logging screen, in arrival order
  // Refused by a disk error, tried again once the LOG file has taken a QSO
  // since, or the clock reaches the next try.
  std::deque<WaitingQso> not_saved;
  int next_record_at_failure = 0;
  double next_save_try = 0;
  std::deque<ReceivedQso> seen;  // taken lately, to know a resend
  bool logging_ended = false;
  int after_logging = 0;            // journalled as not logged
  std::vector<std::string> report;  // what became of the last ones, for the message rows
  // Refusals shown lately (each with the line naming its QSO, the latest
  // first): shown again below new lines until the operator types or the
  // clock reaches the time.
  std::vector<std::string> refusals_shown;
  double refusal_shown_until = 0;
  // The prompt's entry, kept across the redraw after digital QSOs.
  bool entry_kept = false;
  std::string kept_entry;
  bool kept_typing = false;
};

}  // namespace kestrel
