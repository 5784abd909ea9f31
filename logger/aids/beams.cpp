// The beam-heading lookup (B<call>: a box with the stored heading) and the
// screen note that the band line shows until it is replaced or cleared.
#include "aids/beams.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr char kGrave = '\x60';
constexpr char kDegree = '\xF8';
constexpr char kVertical = '\xBA';
constexpr int kBoxLeft = 3;
constexpr int kBoxRight = 36;
// The logging screen blanks 40 columns from column 3 when the box goes.
constexpr int kWidestRight = kBoxLeft + 40 - 1;

}  // namespace

void beam_lookup(Run& run, const std::string& call) {
  AidsState& aids = run.aids;
  aids.beam_box_state = 0;
  if (call.empty()) return;  // B alone looks nothing up
  const std::vector<BeamRecord>& records = run.beams.records;
  const size_t count = std::min(records.size(), static_cast<size_t>(kBeamRecordsMax));
  for (size_t i = 0; i < count; ++i) {
    if (records[i].call != call) continue;
    aids.beam_call = call;
    aids.beam_heading = records[i].heading;
    aids.beam_box_state = 1;
    return;
  }
}

void draw_beam_box(Run& run) {
  con::Console& c = run.console;
  AidsState& aids = run.aids;
  aids.beam_box_state = 2;
  std::string text =
      " " + aids.beam_call + kGrave + "s beam heading is " + aids.beam_heading + kDegree;
  // A long call or heading widens the box instead of running under its
  // right side, up to the stretch that is blanked when the box goes.
  const int right =
      std::clamp(kBoxLeft + 1 + static_cast<int>(text.size()), kBoxRight, kWidestRight);
  text.resize(std::min(text.size(), static_cast<size_t>(right - kBoxLeft - 1)));
  con::colour(c, con::kNormalText);
  con::draw_box(c, 16, kBoxLeft, 18, right);
  print_at(c, 17, kBoxLeft + 1, text);
  print_at(c, 17, right, std::string(1, kVertical));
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
