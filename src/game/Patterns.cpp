/*
 * Holds the table of named winning patterns for the 5×5 grid, whose cells are numbered 0 to 24 row
 * by row (cell i is in row i / 5, column i % 5). Each entry first paints the whole grid black or
 * white, then flips the listed cells to the other colour. The table is built on the first call to
 * Table and kept for the rest of the run. The chooser lists the patterns in table order, and
 * setPattern finds an entry by its name.
 */
#include "game/Patterns.h"

namespace patterns {

namespace {
// Cells a to b inclusive.
std::vector<int> Span(std::initializer_list<std::pair<int, int>> ranges) {
  // Each pair is expanded in the order given, so ranges listed in ascending order give an
  // ascending list. For example, {{6, 9}, {11, 14}} yields 6, 7, 8, 9, 11, 12, 13, 14. A pair
  // whose start is above its end adds nothing.
  std::vector<int> cells;
  for (auto [from, to] : ranges)
    for (int i = from; i <= to; ++i) cells.push_back(i);
  return cells;
}
}  // namespace

// The function-local static is built once, on first use, and the returned reference stays valid
// for the rest of the program.
const std::vector<Pattern>& Table() {
  // The cell lists depend on the start colour: "Full House" starts black and flips nothing, "Open
  // House" leaves only cell 0 white, and "Plus Sign" and "Clover Leaf" flip the same cells from
  // opposite starting colours.
  static const std::vector<Pattern> table = {
      {"(None)", false, {}},
      {"Letter C", true, Span({{6, 9}, {11, 14}, {16, 19}})},
      {"Letter E", true, Span({{6, 9}, {13, 14}, {16, 19}})},
      {"Letter F", true, Span({{6, 9}, {13, 14}, {16, 19}, {21, 24}})},
      {"Letter L", false, Span({{0, 0}, {5, 5}, {10, 10}, {15, 15}, {20, 24}})},
      {"Letter N", true, Span({{1, 3}, {7, 8}, {11, 11}, {13, 13}, {16, 17}, {21, 23}})},
      {"Letter O", false, Span({{1, 3}, {5, 5}, {9, 10}, {14, 15}, {19, 19}, {21, 23}})},
      {"Letter T", false, Span({{0, 4}, {7, 7}, {12, 12}, {17, 17}, {22, 22}})},
      {"Letter U", false, Span({{0, 0}, {4, 5}, {9, 10}, {14, 15}, {19, 24}})},
      {"Letter X", false, {0, 4, 6, 8, 12, 16, 18, 20, 24}},
      {"Letter Y", false, {0, 4, 6, 8, 12, 17, 22}},
      {"Postage Stamp", false, {0, 1, 5, 6}},
      {"Double Stamps", false, {0, 1, 5, 6, 18, 19, 23, 24}},
      {"Triple Stamps", false, Span({{3, 4}, {8, 9}, {15, 16}, {18, 21}, {23, 24}})},
      {"Clover Leaf", true, Span({{2, 2}, {7, 7}, {10, 14}, {17, 17}, {22, 22}})},
      {"Four Corners", false, {0, 4, 20, 24}},
      {"Inside 4 Corners", false, {6, 8, 16, 18}},
      {"Plus Sign", false, Span({{2, 2}, {7, 7}, {10, 14}, {17, 17}, {22, 22}})},
      {"Divide Sign", false, Span({{7, 7}, {10, 14}, {17, 17}})},
      {"Six-Pack", false, Span({{0, 2}, {5, 7}})},
      {"Nine-Pack", false, Span({{0, 2}, {5, 7}, {10, 12}})},
      {"Inside Diamond", false, {7, 11, 13, 17}},
      {"Outside Diamond", false, {2, 6, 8, 10, 14, 16, 18, 22}},
      {"Inside Picture Frame", false, Span({{6, 8}, {11, 11}, {13, 13}, {16, 18}})},
      {"Outside Picture Frame", true, Span({{6, 8}, {11, 13}, {16, 18}})},
      {"Open House", true, {0}},
      {"Full House", true, {}},
      {"Mini Full House", true, Span({{15, 24}})},
      {"Picnic Table", true, Span({{5, 5}, {7, 7}, {9, 11}, {13, 15}, {17, 17}, {19, 19}, {21, 23}})},
      {"Kite", false, {0, 1, 5, 6, 12, 18, 24}},
      {"Railroad Tracks", false, {1, 3, 6, 8, 11, 13, 16, 18, 21, 23}},
  };
  return table;
}

}  // namespace patterns
