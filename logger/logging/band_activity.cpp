// The band watch fed from the datagrams as they arrive, its replies sent
// where each WSJT-X's own datagrams come from. Nothing here waits: a flood
// of decodes is judged in the batches the console hands over.
#include "logging/band_activity.h"

#include <algorithm>
#include <optional>

#include "colours.h"
#include "digital/band_plan.h"
#include "digital/wsjtx_band_activity.h"
#include "digital/wsjtx_stream.h"
#include "logging/logging_steps.h"
#include "logging/rig.h"
#include "logging/station_net.h"

namespace kestrel {
namespace {

const std::string kNotInContestMode =
    "WSJT-X is not in NA VHF Contest mode: its messages carry no grid";

// WSJT-X may have moved to another port (a restart): the latest counts.
bool note_known_sender(BandActivityState& b, const std::string& id,
                       const con::DatagramSender& from) {
  b.wsjtx_heard = true;
  for (WsjtxReplyAddress& known : b.reply_to) {
    if (known.id != id) continue;
    known.address = from.address;
    known.port = from.port;
    return true;
  }
  return false;
}

void note_sender(BandActivityState& b, const std::string& id, const con::DatagramSender& from) {
  if (!note_known_sender(b, id, from)) b.reply_to.push_back({id, from.address, from.port});
}

// Only the instances the watch keeps (at most a few) keep an address.
void forget_dropped_instances(BandActivityState& b) {
  std::erase_if(b.reply_to, [&](const WsjtxReplyAddress& known) {
    return std::none_of(b.watch.instances.begin(), b.watch.instances.end(),
                        [&](const WsjtxInstance& in) { return in.id == known.id; });
  });
}

bool is_highlight(const std::string& datagram) {
  WsjtxReader in(datagram);
  const std::optional<WsjtxHeader> header = read_wsjtx_header(in);
  return header && header->type == kWsjtxHighlightCallsign;
}

void send_replies(Run& run, const std::vector<WsjtxReply>& replies) {
  const BandActivityState& b = run.band_activity;
  for (const WsjtxReply& reply : replies) {
    if (!run.digital.options.highlights && is_highlight(reply.datagram)) continue;
    for (const WsjtxReplyAddress& to : b.reply_to) {
      if (to.id == reply.id) con::send_datagram(run.console, {to.address, to.port}, reply.datagram);
    }
  }
}

// A Status in a band of the contest tells whether WSJT-X puts grids into
// its messages; an older WSJT-X that does not say is not told off.
void note_contest_mode(BandActivityState& b, const WsjtxStatus& status) {
  if (!status.special_operation_mode) return;
  const bool contest_band =
      b.watch.contest_bands[band_index_of_frequency(status.dial_frequency_hz)];
  if (*status.special_operation_mode == kWsjtxNaVhfContest) {
    b.mode_notice_due = false;
  } else if (contest_band && !b.mode_notice_said) {
    b.mode_notice_due = true;
    b.mode_notice_said = true;
  }
}

void append(std::vector<WsjtxReply>& to, std::vector<WsjtxReply> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

std::string band_notice(const Run& run) {
  const BandActivityState& b = run.band_activity;
  if (b.mode_notice_due) return kNotInContestMode;
  return new_grid_notice(b.watch, run.log);
}

}  // namespace

void start_band_watch(Run& run) {
  BandActivityState& b = run.band_activity;
  if (run.settings.logging_mode != LoggingMode::kRealTime) return;
  b.watching = true;
  for (int band = 1; band <= kBandCount; ++band)
    b.watch.contest_bands[band] = band_in_contest(run, band);
}

void take_band_activity(Run& run, const std::vector<con::Datagram>& datagrams) {
  BandActivityState& b = run.band_activity;
  if (!b.watching) return;
  std::vector<WsjtxDecode> decodes;
  for (const con::Datagram& datagram : datagrams) {
    if (std::optional<WsjtxStatus> status = decode_wsjtx_status(datagram.bytes)) {
      // The decodes before it were heard on the band it may now change.
      std::vector<WsjtxReply> replies;
      if (!decodes.empty()) replies = take_decodes(b.watch, station_log(run), decodes);
      decodes.clear();
      note_sender(b, status->id, datagram.from);
      append(replies, take_status(b.watch, *status));
      note_contest_mode(b, *status);
      // An instance dropped for this one still hears its highlights cleared.
      send_replies(run, replies);
      forget_dropped_instances(b);
    } else if (std::optional<WsjtxDecode> decode = decode_wsjtx_decode(datagram.bytes)) {
      // Only an instance whose Status came has its decodes judged.
      note_known_sender(b, decode->id, datagram.from);
      decodes.push_back(std::move(*decode));
    }
  }
  if (!decodes.empty()) send_replies(run, take_decodes(b.watch, station_log(run), decodes));
}

void band_watch_after_qso(Run& run) {
  station_log_changed(run);
  band_watch_after_station_qsos(run);
}

void band_watch_after_station_qsos(Run& run) {
  BandActivityState& b = run.band_activity;
  if (!b.watching || b.watch.instances.empty()) return;
  send_replies(run, after_qso(b.watch, station_log(run)));
}

void band_watch_after_move(Run& run, const std::string& grid) {
  if (!run.band_activity.watching) return;
  send_replies(run, after_move(run.band_activity.watch, station_log(run), grid));
}

void end_band_watch(Run& run) {
  BandActivityState& b = run.band_activity;
  if (!b.watching) return;
  std::vector<WsjtxReply> clears;
  for (const WsjtxInstance& in : b.watch.instances) {
    for (const Highlight& h : in.highlights)
      clears.push_back({in.id, highlight_datagram(in.id, h.station.call, std::nullopt)});
  }
  send_replies(run, clears);
  b.watching = false;
}

bool wsjtx_heard(const Run& run) {
  return run.band_activity.wsjtx_heard;
}

void draw_band_notice(Run& run, bool entry_ended) {
  BandActivityState& b = run.band_activity;
  if (entry_ended) b.mode_notice_due = false;
  // Row 24 is the listener's, then the station net's, while they have
  // something to say.
  if (!run.digital.notice.empty() || !run.station_net.row_shown.empty()) return;
  const std::string text = band_notice(run);
  if (text.empty() && b.shown.empty()) return;
  con::Console& c = run.console;
  // With a rig the right of the row is its line's.
  const int width = rig_line_column(run) - 1;
  const std::string shown =
      text.empty() ? std::string() : " " + text.substr(0, static_cast<size_t>(width - 2)) + " ";
  const std::string row = shown + con::spaces(width - static_cast<int>(shown.size()));
  if (text == b.shown &&
      con::row_text(c.screen, kLoggingLayout.notice_row).substr(0, static_cast<size_t>(width)) ==
          row)
    return;
  b.shown = text;
  const con::Screen& s = c.screen;
  const int saved_row = s.row, saved_col = s.col, saved_fg = s.fg, saved_bg = s.bg;
  con::colour(c, kTitleLine);
  print_at(c, kLoggingLayout.notice_row, 1, shown);
  con::colour(c, con::kNormalText);
  con::print(c, con::spaces(width - static_cast<int>(shown.size())));
  // The operator's typing goes on where it was.
  con::locate(c, saved_row, saved_col);
  con::colour(c, saved_fg, saved_bg);
}

}  // namespace kestrel
