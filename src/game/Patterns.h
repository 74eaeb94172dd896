// The named winning patterns, in the chooser's order.
#pragma once
#include <string_view>
#include <vector>

namespace patterns {

struct Pattern {
  std::string_view name;
  bool startBlack;          // painted all black first (else all white)
  std::vector<int> turned;  // cells then turned to the other colour, ascending
};

// "(None)" first, then the thirty named patterns.
const std::vector<Pattern>& Table();

}  // namespace patterns
