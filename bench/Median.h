// The median of a benchmark's samples: the program and its yardstick are measured in turn, in
// the same iterations, and compared by their medians, so that a busy machine slowing a few
// samples, or a stretch of the run, weighs on both alike.
#pragma once
#include <algorithm>
#include <vector>

namespace bench {

// The middle sample, or the mean of the two middle ones of an even count (as the benchmark
// library's own median aggregate); 0 for none.
inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const auto half = static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), samples.begin() + half, samples.end());
  const double upper = samples[static_cast<size_t>(half)];
  if (samples.size() % 2 == 1) return upper;
  return (*std::max_element(samples.begin(), samples.begin() + half) + upper) / 2;
}

}  // namespace bench
