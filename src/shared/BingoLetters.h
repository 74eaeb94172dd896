// The five letters of the bingo card, B I N G O, one to a column of fifteen numbers.
#pragma once
#include <algorithm>
#include <array>

namespace bingo {

inline constexpr std::array<const char*, 5> Letters = {"B", "I", "N", "G", "O"};

// The letter of a drawn value v, which stands for ball v + 1: B for 0 to 14, ..., O from 60.
inline const char* LetterOf(int v) { return Letters[static_cast<size_t>(std::clamp(v / 15, 0, 4))]; }

}  // namespace bingo
