// The rig read through its control daemon, served from the key wait: the
// console hands the link what poll saw on its socket and wakes it at the
// moment it asks for, so a slow or silent daemon never holds up a key.
#include "logging/rig.h"

#include "colours.h"
#include "console.h"
#include "rig/calling_frequencies.h"
#include "rig/rig_status.h"
#include "state/logging_layout.h"

namespace kestrel {
namespace {

constexpr int kRigRow = kLoggingLayout.notice_row;
constexpr int kRigColumn = kLoggingLayout.rig_column;
constexpr int kRigFieldWidth = con::kCols - kRigColumn;  // to column 79, a blank after

int64_t clock_ms(con::Console& c) {
  return static_cast<int64_t>(c.backend.now() * 1000);
}

// The link's socket watched for what it waits for, and the wait ended at
// the moment it next wants to act; what it heard taken over.
void watch_rig(Run& run) {
  con::Console& c = run.console;
  RigLink& link = *run.rig.link;
  int& watched_fd = run.rig.watched_fd;
  if (watched_fd >= 0 && watched_fd != link.fd()) con::unwatch_peer(c, watched_fd);
  watched_fd = link.fd();
  if (watched_fd >= 0) con::watch_peer(c, watched_fd, link.poll_events());
  c.wake_at = static_cast<double>(link.next_wake_ms()) / 1000;
  run.rig.heard = link.state();
}

}  // namespace

void start_rig(Run& run) {
  RigRun& rig = run.rig;
  if (!rig.options.use || rig.link || run.settings.logging_mode != LoggingMode::kRealTime) return;
  rig.link = std::make_unique<RigLink>(rig.options.address, rig.options.port, rig.options.timing);
  con::Console& c = run.console;
  rig.link->start(clock_ms(c));
  watch_rig(run);
  // Between two keys, whatever dialogue is up: it only reads and answers,
  // the screen is the dialogue's.
  c.peers_woke.push_back([&run](const std::vector<con::ReadyPeer>& ready, bool) {
    if (!run.rig.link) return;  // logging has ended
    RigLink& link = *run.rig.link;
    short revents = 0;
    for (const con::ReadyPeer& peer : ready) {
      if (peer.fd == link.fd()) revents = static_cast<short>(revents | peer.events);
    }
    link.on_ready(revents, clock_ms(run.console));
    watch_rig(run);
  });
}

void stop_rig(Run& run) {
  RigRun& rig = run.rig;
  if (!rig.link) return;
  con::Console& c = run.console;
  if (rig.watched_fd >= 0) con::unwatch_peer(c, rig.watched_fd);
  rig.watched_fd = -1;
  c.wake_at = 0;
  rig.link.reset();
}

std::optional<std::string> band_the_rig_is_on(Run& run) {
  RigRun& rig = run.rig;
  const int in_use = run.logging.band_index;
  const std::optional<int> moved =
      band_the_rig_moved_to(rig.heard, in_use, rig.followed_band, rig.options.transverters);
  if (!moved) return std::nullopt;
  rig.followed_band = *moved;
  if (*moved == in_use) return std::nullopt;
  return band_text_of(run.log, *moved);
}

void move_rig_to_band(Run& run) {
  RigRun& rig = run.rig;
  if (!rig.options.qsy || !rig.link) return;
  const std::optional<uint64_t> dial =
      calling_dial_hz(run.logging.band_index, rig.options.transverters);
  if (!dial) return;
  rig.link->set_frequency(*dial, clock_ms(run.console));
  watch_rig(run);
}

RigReading rig_reading_for(const Run& run, int band_index) {
  const std::optional<OnAir> on_air =
      rig_on_air(run.rig.heard, band_index, run.rig.options.transverters);
  if (!on_air || on_air->band_index != band_index) return {};
  return {on_air->frequency_hz, run.rig.heard.mode};
}

int rig_line_column(const Run& run) {
  return run.rig.options.use ? kRigColumn : con::kCols + 1;
}

void draw_rig_line(Run& run, bool again) {
  RigRun& rig = run.rig;
  if (!rig.options.use) return;
  const std::string text =
      rig_line_text(rig.heard, run.logging.band_index, rig.options.transverters)
          .substr(0, kRigFieldWidth - 2);
  if (text == rig.shown && !again) return;
  rig.shown = text;
  con::Console& c = run.console;
  const con::Screen& s = c.screen;
  const int saved_row = s.row, saved_col = s.col, saved_fg = s.fg, saved_bg = s.bg;
  con::colour(c, con::kNormalText);
  print_at(c, kRigRow, kRigColumn, con::spaces(kRigFieldWidth));
  if (!text.empty()) {
    // Heard: as the band in use is shown; lost: as the logger's warnings.
    con::colour(c, rig.heard.hearing == RigHearing::kHeard ? con::kHighlight : kTitleLine);
    print_at(c, kRigRow, con::kCols - static_cast<int>(text.size()) - 2, " " + text + " ");
  }
  con::locate(c, saved_row, saved_col);
  con::colour(c, saved_fg, saved_bg);
}

}  // namespace kestrel
