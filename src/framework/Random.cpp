/*
 * Shuffles through the test seam when one is set, otherwise with a process-wide generator seeded
 * once on first use.
 */
#include "framework/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "framework/Seams.h"

namespace fw {

namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    // Four random-device words and the steady clock's tick count feed the seed sequence.
    std::seed_seq seed{device(), device(), device(), device(),
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    return std::mt19937_64(seed);
  }();
  return generator;
}
}  // namespace

void Shuffle(std::vector<int>& entries) {
  if (seams().shuffle) {
    seams().shuffle(entries);
    return;
  }
  std::shuffle(entries.begin(), entries.end(), Generator());
}

}  // namespace fw
