// The median of a benchmark's samples: the program and its yardstick are measured in turn, in
// the same iterations, and compared by their medians, so that a busy machine slowing a few
// samples, or a stretch of the run, weighs on both alike.
#pragma once
#include <algorithm>
#include <vector>

namespace bench {

inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

}  // namespace bench
