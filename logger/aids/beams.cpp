// The beam-heading lookup (B<call>: a box with the stored heading, or the
// heading and distance from the grids) and the screen note that the band
// line shows until it is replaced or cleared.
#include "aids/beams.h"

#include <algorithm>
#include <optional>

#include "data/grid_geometry.h"

namespace kestrel {
namespace {

constexpr char kGrave = '\x60';
constexpr char kDegree = '\xF8';
constexpr char kVertical = '\xBA';
constexpr int kBoxTop = 16;
constexpr int kBoxRows = 3;
constexpr int kBoxLeft = 3;
constexpr int kBoxRight = 36;
// The stretch blanked when the box goes; a long call widens the box up to
// it. A box worked out from the grids may take 47 columns, for a
// 10-character call with its grid, a heading of three digits, a distance of
// five and a blank either side.
constexpr int kBlankedWidth = 40;
constexpr int kFromGridsWidth = 47;
constexpr const char* kStationGridHint = "NAME.DAT Grid Square is not a locator";

int blanked_width(const AidsState& aids) {
  return aids.beam_answer == BeamAnswer::kFromGrids ? kFromGridsWidth : kBlankedWidth;
}

// The grid of the station: that of its last QSO in the log (or at another
// position of a station net), else the text
// itself when it is a locator, else the grid after a rover's slash.
std::optional<std::string> station_grid_of(const Run& run, const std::string& call) {
  const std::vector<int>& worked = qsos_with_call(run.log, call);
  if (!worked.empty()) {
    const std::string grid = grid_of(run.log.records[worked.back()]);
    if (is_locator(grid)) return grid;
  }
  // On a station net, the grid another position logged it in.
  if (run.station_net.net) {
    const std::vector<StationQso> others = others_with_call(run.station_net.net->model, call);
    if (!others.empty() && is_locator(grid_of(*others.back().qso)))
      return grid_of(*others.back().qso);
  }
  if (is_locator(call)) return call;
  const size_t slash = call.rfind('/');
  if (slash != std::string::npos && is_locator(call.substr(slash + 1)))
    return call.substr(slash + 1);
  return std::nullopt;
}

// "Q1ABC  FN42  57ø  312 km  from grid"; a locator looked up alone is not
// named twice.
std::string from_grids_line(const std::string& call, const std::string& grid,
                            const GridPath& path) {
  const std::string station = call == grid ? "" : call + "  ";
  return station + grid + "  " + std::to_string(whole_degrees(path)) + kDegree + "  " +
         std::to_string(whole_km(path)) + " km  from grid";
}

}  // namespace

void beam_lookup(Run& run, const std::string& call) {
  AidsState& aids = run.aids;
  aids.beam_box = BeamBox::kNone;
  aids.beam_answer = BeamAnswer::kBeamFile;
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
  const std::optional<std::string> grid = station_grid_of(run, call);
  if (!grid) return;  // nothing known of the station: nothing shown, as for any unknown call
  aids.beam_box = BeamBox::kToDraw;
  // A rover turns the beam from the grid it operates from.
  const std::string& from =
      run.logging.rover_grid.empty() || run.station.grid.substr(0, 4) == run.logging.rover_grid
          ? run.station.grid
          : run.logging.rover_grid;
  const std::optional<GridPath> path = grid_path(from, *grid);
  if (!path) {
    aids.beam_answer = BeamAnswer::kStationGridHint;
    return;
  }
  aids.beam_answer = BeamAnswer::kFromGrids;
  aids.beam_from_grids = from_grids_line(call, *grid, *path);
}

void draw_beam_box(Run& run) {
  con::Console& c = run.console;
  AidsState& aids = run.aids;
  aids.beam_box = BeamBox::kShown;
  // Rows 16 to 18, unless the command panel has brought the band line and
  // the prompt down there: then just below the prompt.
  aids.beam_box_top = std::max(kBoxTop, run.logging.top_offset + kLoggingLayout.prompt + 1);
  const int top = aids.beam_box_top;
  con::colour(c, con::kNormalText);
  if (aids.beam_answer == BeamAnswer::kStationGridHint) {
    print_at(c, top + 1, kBoxLeft + 2, kStationGridHint);
    return;
  }
  std::string text =
      aids.beam_answer == BeamAnswer::kFromGrids
          ? " " + aids.beam_from_grids
          : " " + aids.beam_call + kGrave + "s beam heading is " + aids.beam_heading + kDegree;
  // A long call or heading widens the box instead of running under its
  // right side, up to the stretch that is blanked when the box goes. The
  // answer from the grids has a box of its own width: one blank either side
  // of its text, whether a call or a locator was looked up.
  const int widest_right = kBoxLeft + blanked_width(aids) - 1;
  const int text_end = kBoxLeft + static_cast<int>(text.size());
  const int right = aids.beam_answer == BeamAnswer::kFromGrids
                        ? std::min(text_end + 2, widest_right)
                        : std::clamp(text_end + 1, kBoxRight, widest_right);
  text.resize(std::min(text.size(), static_cast<size_t>(right - kBoxLeft - 1)));
  con::draw_box(c, top, kBoxLeft, top + kBoxRows - 1, right);
  print_at(c, top + 1, kBoxLeft + 1, text);
  print_at(c, top + 1, right, std::string(1, kVertical));
}

void remove_beam_box(Run& run) {
  con::Console& c = run.console;
  con::colour(c, con::kNormalText);
  for (int row = run.aids.beam_box_top; row < run.aids.beam_box_top + kBoxRows; ++row) {
    con::locate(c, row, kBoxLeft);
    con::print(c, con::spaces(blanked_width(run.aids)));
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
