// Int32 arithmetic on stored numbers. A sum or difference beyond either end of the range wraps
// round in two's complement, as a 32-bit integer of the machine does (2147483647 + 1 gives
// -2147483648), so that a number from a file can never make the arithmetic undefined.
#pragma once
#include <cstdint>

namespace fw {

constexpr std::int32_t Int32Add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Int32Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace fw
