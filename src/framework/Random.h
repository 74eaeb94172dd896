// The program's only source of randomness.
#pragma once
#include <vector>

namespace fw {

// Puts the entries into a random order in place.
void Shuffle(std::vector<int>& entries);

}  // namespace fw
