// GRIDBLOCKS: the grid block files that the logger's grids-to-work command
// (G) reads, one a field, and TILEGEN.INI naming them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gridblocks {

// The blocks the command reads at most.
constexpr int kMostBlocks = 4;

// The grids of a field in the order its block file holds them and the
// command lists them, down each column: FN00, FN01 ... FN09, FN10 ... FN99.
// RR73 is left out of RR, being no grid.
std::vector<std::string> grids_of_field(std::string_view field);

// The program on its arguments (without the program name): what it prints
// goes to `out` and `err`; gives the exit status.
int gridblocks_main(const std::vector<std::string>& args, std::string& out, std::string& err);

std::string help_text();

}  // namespace gridblocks
