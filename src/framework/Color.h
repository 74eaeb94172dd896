// An RGB colour of three 8-bit components.
#pragma once
#include <cstdint>

namespace fw {

struct Color {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b) {
  return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// The colours that the program's designs name in several places.
namespace colors {
inline constexpr Color Black = RGB(0, 0, 0);
inline constexpr Color White = RGB(255, 255, 255);
inline constexpr Color Blue = RGB(0, 0, 255);
}  // namespace colors

}  // namespace fw
