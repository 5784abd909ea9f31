// The beam-heading lookup (B<call>: a box with the stored heading) and the
// screen note that the band line shows until it is replaced or cleared.
#include "aids/beams.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr char kGrave = '\x60';
constexpr char kDegree = '\xF8';
constexpr char kVertical = '\xBA';
constexpr int kBoxTop = 16;
constexpr int kBoxBottom = 18;
constexpr int kBoxLeft = 3;
constexpr int kBoxRight = 36;
// The stretch blanked when the box goes; a long call widens the box up to it.
constexpr int kBlankedWidth = 40;
constexpr int kWidestRight = kBoxLeft + kBlankedWidth - 1;

}  // namespace

void beam_lookup(Run& run, const std::string& call) {
  AidsState& aids = run.aids;
  aids.beam_box = BeamBox::kNone;
  if (call.empty()) return;  // B alone looks nothing up
  const std::vector<BeamRecord>& records = run.beams.records;
  const size_t count = std::min(records.size(), static_cast<size_t>(kBeamRecordsMax));
  for (size_t i = 0; i < count; ++i) {
    if (records[i].call != call) continue;
    aids.beam_call = call;
    aids.beam_heading = records[i].heading;
    aids.beam_box = BeamBox::kToDraw;
    return;
  }
}

void draw_beam_box(Run& run) {
  con::Console& c = run.console;
  AidsState& aids = run.aids;
  aids.beam_box = BeamBox::kShown;
  std::string text =
      " " + aids.beam_call + kGrave + "s beam heading is " + aids.beam_heading + kDegree;
  // A long call or heading widens the box instead of running under its
  // right side, up to the stretch that is blanked when the box goes.
  const int right =
      std::clamp(kBoxLeft + 1 + static_cast<int>(text.size()), kBoxRight, kWidestRight);
  text.resize(std::min(text.size(), static_cast<size_t>(right - kBoxLeft - 1)));
  con::colour(c, con::kNormalText);
  con::draw_box(c, kBoxTop, kBoxLeft, kBoxBottom, right);
  print_at(c, kBoxTop + 1, kBoxLeft + 1, text);
  print_at(c, kBoxTop + 1, right, std::string(1, kVertical));
}

void remove_beam_box(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  for (int row = kBoxTop; row <= kBoxBottom; ++row) {
    con::locate(c, row, kBoxLeft);
    con::print(c, con::spaces(kBlankedWidth));
  }
  run.aids.beam_box = BeamBox::kNone;
}

void enter_note(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  con::draw_box(c, 16, 3, 18, 56);
  print_at(c, 17, 5, "Note: ");
  con::locate(c, 17, 11);
  run.aids.note = con::read_line(c, "");
  for (int row = 16; row <= 18; ++row) print_at(c, row, 3, con::spaces(60));
  // A long note's echo runs on to the screen's edge and wraps onto the
  // rows below; none of it may stay behind.
  const int echo_end = 10 + static_cast<int>(run.aids.note.size());  // as one long row 17
  if (echo_end > 62) print_at(c, 17, 3, con::spaces(con::kCols - 2));
  for (int row = 18; row <= 17 + (echo_end - 1) / con::kCols; ++row)
    print_at(c, row, 1, con::spaces(con::kCols));
}

}  // namespace kestrel
