// G and GG: the grids of up to four grid block files (.SQR) that are still
// to be worked on the band in use. The blocks chosen are kept in TILEGEN.INI.
#include "aids/grids_to_work.h"

#include <algorithm>
#include <cctype>

#include "directory.h"
#include "records.h"

namespace kestrel {
namespace {

using con::End;

constexpr int kMostBlocks = 4;
constexpr size_t kMostGrids = 174;
constexpr int kGridColumns = 7;
constexpr int kColumnWidth = 10;
constexpr char kSettingsFile[] = "TILEGEN.INI";

// Two letters or digits: anything else (a dot, a path separator) could make
// the block's file name point outside the working directory.
bool is_block_name(const std::string& name) {
  return name.size() == 2 && std::all_of(name.begin(), name.end(), [](char ch) {
           return std::isalnum(static_cast<unsigned char>(ch)) != 0;
         });
}

std::string block_file(const std::string& block) {
  return block + ".SQR";
}

std::vector<std::string> ask_for_blocks(con::Console& c) {
  con::list_directory(c, ".SQR");
  con::new_line(c);
  print_tab(c, 5, "You can use up to 4 Grid blocks", End::kLine);
  con::new_line(c);
  std::vector<std::string> blocks;
  while (blocks.size() < kMostBlocks) {
    con::print(c,
               "Enter block #" + con::numeric_text(static_cast<double>(blocks.size() + 1)) + " ");
    const std::string name = con::read_line(c, "");
    if (name.empty()) break;
    if (!is_block_name(name)) {
      con::tone(c, 700, 6);
      continue;
    }
    blocks.push_back(con::upper_case(name));
  }
  return blocks;
}

// The blocks saved by this run's last choice, as TILEGEN.INI holds them.
std::vector<std::string> saved_blocks() {
  std::vector<std::string> blocks;
  const std::optional<std::vector<std::string>> items = con::read_items(kSettingsFile);
  if (!items) return blocks;
  for (const std::string& item : *items) {
    const std::string name = con::upper_case(item);
    if (is_block_name(name) && blocks.size() < kMostBlocks) blocks.push_back(name);
  }
  return blocks;
}

// The grids of the block files in order, at most 174 in all. A missing or
// empty file is created empty and reported; the others are still read.
std::vector<std::string> read_block_grids(con::Console& c, const std::vector<std::string>& blocks) {
  std::vector<std::string> grids;
  bool missing = false;
  for (const std::string& block : blocks) con::touch_file(block_file(block));
  for (const std::string& block : blocks) {
    if (grids.size() >= kMostGrids) break;
    const std::vector<std::string> items =
        con::read_items(block_file(block)).value_or(std::vector<std::string>{});
    if (items.empty()) {
      con::new_line(c);
      print_tab(c, 5, "File not found");
      missing = true;
    }
    for (const std::string& grid : items) {
      if (grids.size() >= kMostGrids) break;
      grids.push_back(grid);
    }
  }
  // The list screen clears the message at once; a moment to read it first.
  if (missing) con::pause(c, 1, true);
  return grids;
}

// Every distinct grid worked on the band, however many there are.
std::vector<std::string> worked_grids(const Run& run) {
  std::vector<std::string> worked;
  for (int r = kFirstQsoRecord; r < run.log.next_record; ++r) {
    const QsoRecord& qso = run.log.records[r];
    if (qso.band != run.logging.band) continue;
    const std::string grid = grid_of(qso);
    if (std::find(worked.begin(), worked.end(), grid) == worked.end()) worked.push_back(grid);
  }
  return worked;
}

// Each worked grid empties the first position of the list that holds it.
void blank_worked(std::vector<std::string>& grids, const std::vector<std::string>& worked) {
  for (const std::string& grid : worked) {
    auto at = std::find(grids.begin(), grids.end(), grid);
    if (at != grids.end()) at->clear();
  }
}

void show_grids(Run& run, const std::vector<std::string>& blocks,
                const std::vector<std::string>& grids) {
  con::Console& c = run.console;
  con::clear_screen(c);
  con::new_line(c);
  con::new_line(c);
  std::string names;
  for (const std::string& block : blocks) names += (names.empty() ? "" : "/") + block;
  print_tab(c, 12, "Grids to work on " + run.logging.band + " MHz    " + names, End::kLine);
  con::new_line(c);
  // The list runs down the first column, then the second, and so on.
  const size_t rows = grids.size() / kGridColumns + 1;
  for (size_t m = 0; m < rows; ++m) {
    for (int k = 0; k < kGridColumns; ++k) {
      const size_t at = m + k * rows;
      print_tab(c, 5 + k * kColumnWidth, at < grids.size() ? grids[at] : "");
    }
    con::new_line(c);
  }
  con::new_line(c);
  con::new_line(c);
  print_bar(c, 25, " Hit a key ", End::kLine);
  con::new_line(c);
  print_bar(c, 22, " or Print Screen ");
}

}  // namespace

void grids_to_work(Run& run, bool ask_again) {
  con::Console& c = run.console;
  AidsState& aids = run.aids;
  con::colour(c, con::kNormalText);
  con::clear_screen(c);
  if (ask_again) aids.grid_blocks_chosen = false;
  std::vector<std::string> blocks;
  if (!aids.grid_blocks_chosen) {
    blocks = ask_for_blocks(c);
    if (blocks.empty()) {
      con::clear_screen(c);
      con::new_line(c);
      return;
    }
    if (con::rewrite_fields(kSettingsFile, blocks)) {
      aids.grid_blocks_chosen = true;
    } else {
      // The list is still shown from the blocks typed; the next G asks again.
      print_tab(c, 5, "TILEGEN.INI could not be written", End::kLine);
      con::pause(c, 4, true);
    }
  }
  if (aids.grid_blocks_chosen) blocks = saved_blocks();
  std::vector<std::string> grids = read_block_grids(c, blocks);
  blank_worked(grids, worked_grids(run));
  show_grids(run, blocks, grids);
  con::wait_key(c);
  con::clear_screen(c);
}

}  // namespace kestrel
